/*
 * Checks how frame time turns into fixed steps: how many run, which delta each callback sees, and
 * what happens when a frame is far too long. A counting component records this while Step drives
 * the engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

class FixedCounter : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        deltas.push_back(Time::deltaTime());
        // Once false it stays false, so one bad step is enough to show.
        inFixedStep = inFixedStep && Time::inFixedStep();
    }
    void Update() override { updateDelta = Time::deltaTime(); }
    int steps = 0;
    std::vector<float> deltas;
    bool inFixedStep = true;
    float updateDelta = -1.0f;
};

class TimeTest : public ::testing::Test {
protected:
    testing::LogCatcher log;
    Engine engine;
    // Must follow `engine`, which its initializer uses.
    FixedCounter& counter = engine.CreateObject("counter").AddComponent<FixedCounter>();
};

struct ScaleCase {
    float timeScale;
    int stepsOver100Frames;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << "time scale " << c.timeScale;
}

class FixedStepsPerScale : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FixedStepsPerScale, FollowTheGameTimeThatPassed) {
    // 100 frames of 0.02 s make 2 s. At scale 0.5 that is 1 s of game time, hence 50 steps of 0.02
    // s.
    const ScaleCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 100; ++i) engine.Step(0.02f);

    EXPECT_EQ(counter.steps, c.stepsOver100Frames);
    for (float d : counter.deltas) ASSERT_EQ(d, 0.02f) << "FixedUpdate sees the step length";
    EXPECT_TRUE(counter.inFixedStep);
    EXPECT_FLOAT_EQ(counter.updateDelta, 0.02f * c.timeScale);
    EXPECT_FLOAT_EQ(Time::time(), 2.0f * c.timeScale);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    EXPECT_EQ(Time::frameCount(), 100u);
}

INSTANTIATE_TEST_SUITE_P(TimeTest, FixedStepsPerScale,
                         ::testing::Values(ScaleCase{0.0f, 0}, ScaleCase{0.5f, 50}, ScaleCase{1.0f, 100},
                                           ScaleCase{2.0f, 200}));

TEST_F(TimeTest, AHugeFrameRunsAtMostTheCapOfStepsAndDropsTheBacklog) {
    engine.Step(0.02f);
    ASSERT_EQ(counter.steps, 1);
    // 10 s would take 500 steps without the cap. The next frame adds just one, so the rest wasn't
    // carried over.
    engine.Step(10.0f);
    EXPECT_EQ(counter.steps, 1 + detail::Clock().maxFixedStepsPerFrame);
    engine.Step(0.02f);
    EXPECT_EQ(counter.steps, 2 + detail::Clock().maxFixedStepsPerFrame);
}

}  // namespace
}  // namespace engine
