/*
 * Drives tweens through the engine's frames and checks how they end: by completing, by being
 * killed, with their target, or through an exception. A Gauge component receives the values and
 * counts completions, so a test can tell a finished tween from a stopped one. 16 frames make one
 * second here, and fractions such as 0.25 or 0.1875 are exact in binary, which is why many values
 * are compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../engine/TestSupport.h"
#include "MotionTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/motion/TweenRunner.h"
#include "platform/motion/Tweens.h"

namespace engine {
namespace {

// Counts what a tween does to it; a setter that outlives it would be a use after free.
class Gauge final : public Component {
public:
    float value = 0.0f;
    int completed = 0;

    // The setter and the completion callback both capture this component, so the tween is bound to
    // its object and must not call them once that object is gone.
    Tween Fill(float duration) {
        return Tweens::Value(gameObject(), 0.0f, 1.0f, duration, [this](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completed; });
    }
};

class TweenRunnerTest : public ::testing::Test {
protected:
    void Steps(int frames) { testing::Steps(engine, frames); }

    // The log catcher is declared ahead of the engine, so it is there before the engine starts and
    // is destroyed after it.
    testing::LogCatcher log;
    Engine engine;
    Gauge& first = engine.CreateObject("first").AddComponent<Gauge>();
    Gauge& second = engine.CreateObject("second").AddComponent<Gauge>();
};

TEST_F(TweenRunnerTest, KillAllStopsEveryTweenWhereItIsWithoutCompleting) {
    Tween a = first.Fill(1.0f);
    Tween b = second.Fill(2.0f);
    Steps(4);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Steps(40);
    // 4 frames are 0.25 s: a quarter of the 1 s tween and an eighth of the 2 s one. The 40 frames
    // since the kill must not have changed either value.
    EXPECT_EQ(first.value, 0.25f);
    EXPECT_EQ(second.value, 0.125f);
    EXPECT_EQ(first.completed + second.completed, 0);
}

TEST_F(TweenRunnerTest, KillOneOrByTargetLeavesTheOthersRunning) {
    Tween a = first.Fill(1.0f);
    Tween other = first.Fill(1.0f);
    Tween b = second.Fill(1.0f);
    Steps(2);
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(second.gameObject()), 1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(other.IsActive());

    // With the 2 frames above this makes 16, the full second, so the surviving tween completes
    // while the killed one keeps its 2/16 = 0.125.
    Steps(14);
    EXPECT_EQ(first.completed, 1);  // `other` only
    EXPECT_EQ(second.completed, 0);
    EXPECT_EQ(second.value, 0.125f);
}

TEST_F(TweenRunnerTest, TweenDiesWithItsTargetWithoutCallingBack) {
    Tween tween = first.Fill(1.0f);
    Transform& box = engine.CreateObject("box").transform();
    bool moved = false;
    Tweens::Move(box, {5, 0, 0}, 1.0f).OnComplete([&] { moved = true; });
    Steps(4);
    engine.Destroy(first.gameObject());
    engine.Destroy(box.gameObject());
    Steps(20);  // a stale setter would write into freed memory here
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(moved);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenRunnerTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Tween scaled = first.Fill(1.0f);
    second.Fill(1.0f).SetUnscaledTime();
    Steps(4);
    Time::SetTimeScale(0.0f);
    Steps(8);
    EXPECT_EQ(first.value, 0.25f);
    EXPECT_EQ(second.value, 0.75f);
    Time::SetTimeScale(0.5f);
    Steps(8);
    // At half scale 8 frames count as 0.25 s, which takes the scaled tween from 0.25 to 0.5. The
    // unscaled one needed just 4 of them to finish.
    EXPECT_EQ(first.value, 0.5f);
    EXPECT_EQ(second.completed, 1);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenRunnerTest, CompletionMayStartTheNextTweenWhichBeginsTheFrameAfter) {
    Tween next;
    Tween tween = first.Fill(0.25f).OnComplete([&] {
        // The handle is already inactive when its own completion callback runs.
        EXPECT_FALSE(tween.IsActive());
        next = second.Fill(0.25f);
    });
    Tweens::Value(first.gameObject(), 0.0f, 1.0f, 0.0f, [](float) {});  // leaves a free slot after the first
    Steps(4);
    EXPECT_TRUE(next.IsActive());
    // The new tween may land in a slot that this frame's pass has yet to visit. It must still wait
    // for the next frame, so after its own 4 frames it is complete, not earlier.
    EXPECT_EQ(second.value, 0.0f);
    Steps(4);
    EXPECT_EQ(second.completed, 1);
}

TEST_F(TweenRunnerTest, CompletionThatKillsAllEndsTheRestWithoutCompleting) {
    int completions = 0;
    first.Fill(0.25f).OnComplete([&] {
        ++completions;
        Tweens::KillAll();
    });
    Tween longer = second.Fill(1.0f);
    Steps(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(longer.IsActive());
    Steps(20);
    EXPECT_EQ(second.completed, 0);
    // The value is that of three frames, 3/16 = 0.1875: the first tween completes in the fourth
    // and kills this one before it is advanced.
    EXPECT_EQ(second.value, 0.1875f);  // killed before its turn in the fourth frame
}

TEST_F(TweenRunnerTest, SetterThatKillsItsOwnTweenEndsItWithoutCompleting) {
    Tween tween;
    int writes = 0;
    bool completed = false;
    // The handle is captured by reference and assigned before the first step, so the setter can
    // kill the tween that is calling it. No write may follow the second.
    tween = Tweens::Value(first.gameObject(), 0.0f, 1.0f, 1.0f, [&](float) {
                if (++writes == 2) tween.Kill();
            }).OnComplete([&] { completed = true; });
    Steps(20);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(completed);
}

TEST_F(TweenRunnerTest, ThrowingSetterIsLoggedAndEndsOnlyItsTween) {
    Tweens::Value(first.gameObject(), 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken"); });
    second.Fill(0.25f);
    Steps(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'first'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
    // A single error over 4 frames shows that the failing tween is dropped at its first throw and
    // not called again.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(second.completed, 1);
}

TEST_F(TweenRunnerTest, OldHandleDoesNotReachATweenThatReusedItsSlot) {
    Tween old = first.Fill(0.0f);
    Steps(2);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = second.Fill(1.0f);
    // Both calls go through the stale handle and must do nothing: the fresh tween stays active,
    // and its own completion callback is not replaced, as the count below confirms.
    old.Kill();
    old.OnComplete([] { FAIL() << "reached through a stale handle"; });
    EXPECT_TRUE(fresh.IsActive());
    Steps(16);
    EXPECT_EQ(second.completed, 1);
    EXPECT_FALSE(Tween{}.IsActive());
}

// A 0.2 s turn and a 0.2 s wait started together: the turn is over when the wait ends.
class TurnThenReport final : public Component {
public:
    bool resumed = false;
    bool turnedWhenResumed = false;
    void Start() override {
        Tweens::Rotate(transform(), {0, 90, 0}, 0.2f);
        StartRoutine(Report());
    }

private:
    Routine Report() {
        co_await WaitSeconds(0.2f);
        resumed = true;
        turnedWhenResumed = Quat::Angle(transform().rotation(), Quat::Euler(0, 90, 0)) < 1e-3f;
    }
};

TEST_F(TweenRunnerTest, TweenStartedInAFrameIsDoneWhenAWaitOfItsLengthEnds) {
    auto& turner = engine.CreateObject("turner").AddComponent<TurnThenReport>();
    // Frames of 1/60 s are used because 0.2 s is no whole number of the usual 1/16 s frames. It
    // takes about 12 of them, so 20 leave room for the start.
    for (int i = 0; i < 20; ++i) engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(turner.resumed);
    EXPECT_TRUE(turner.turnedWhenResumed);
}

}  // namespace
}  // namespace engine
