/*
 * Runs particle systems frame by frame and checks when they emit, when they count as playing and
 * where they are in their cycle. Emitting ends with the duration or a Stop; playing lasts until
 * the last particles have lived out their lifetime, so the two differ for a while. The later tests
 * move a system out from under a parent that is being destroyed, before, after and during that
 * destruction.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/animation/ParticleSystem.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine {
namespace {

constexpr float kFrame = 0.125f;

class ParticleSystemTest : public testing::AnimationTest {
protected:
    // A cycle of 1 s is eight frames and a lifetime of 0.5 s four more, so a system that doesn't
    // loop is done after twelve.
    ParticleSystem& Burst(bool looping, bool playOnAwake = true) {
        return *Spawn("ParticleSystem", std::string(R"({"duration": 1, "startLifetime": 0.5, "looping": )") +
                                            (looping ? "true" : "false") + R"(, "playOnAwake": )" +
                                            (playOnAwake ? "true" : "false") + "}")
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsByItselfOnceItsLastParticlesAreGone) {
    ParticleSystem& burst = Burst(false);
    EXPECT_TRUE(burst.isPlaying());
    Steps(8, kFrame);
    EXPECT_FALSE(burst.isEmitting());
    EXPECT_TRUE(burst.isPlaying());
    // Eleven frames are 1.375 s, still inside the 1.5 s that the last particles need.
    Steps(3, kFrame);
    EXPECT_TRUE(burst.isPlaying());
    engine.Step(kFrame);  // duration 1 + lifetime 0.5
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysOnUntilStoppedAndThenFadesOut) {
    ParticleSystem& smoke = Burst(true);
    // Twenty frames are 2.5 s: two whole cycles and 0.5 s of the third, which is what time()
    // reports.
    Steps(20, kFrame);
    EXPECT_TRUE(smoke.isEmitting());
    EXPECT_FLOAT_EQ(smoke.time(), 0.5f);
    smoke.Stop();
    EXPECT_FALSE(smoke.isEmitting());
    // Particles born just before the Stop live 0.5 s, so the system is still playing after three
    // frames and done after the fourth.
    Steps(3, kFrame);
    EXPECT_TRUE(smoke.isPlaying());
    engine.Step(kFrame);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticleSystemTest, LoopingSwitchedOffEndsWithTheCurrentCycleAndTheNewLifetime) {
    ParticleSystem& sparkle = Burst(true);
    Steps(4, kFrame);
    // Changed half-way through a cycle, which still runs to its end at 1 s; the shorter lifetime
    // then leaves two frames of fading instead of four.
    sparkle.SetLooping(false);
    sparkle.SetStartLifetime(0.25f);
    Steps(3, kFrame);
    EXPECT_TRUE(sparkle.isEmitting());
    engine.Step(kFrame);  // the cycle ends at 1 s
    EXPECT_FALSE(sparkle.isEmitting());
    Steps(2, kFrame);
    EXPECT_FALSE(sparkle.isPlaying());
}

TEST_F(ParticleSystemTest, ASystemThatPlaysOnAwakePlaysAgainWhenItsObjectIsActivated) {
    ParticleSystem& burst = Burst(false);
    // 2 s is past the 1.5 s the system needs, so only the reactivation can explain that it emits
    // again.
    Steps(16, kFrame);
    ASSERT_FALSE(burst.isPlaying());
    burst.gameObject().SetActive(false);
    burst.gameObject().SetActive(true);
    EXPECT_TRUE(burst.isEmitting());
    EXPECT_EQ(burst.time(), 0.0f);

    ParticleSystem& idle = Burst(false, false);
    EXPECT_FALSE(idle.isPlaying());
    idle.gameObject().SetActive(false);
    idle.gameObject().SetActive(true);
    EXPECT_FALSE(idle.isPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingClearsTheSystem) {
    ParticleSystem& smoke = Burst(true);
    // Unlike Stop, this leaves no fading time: the system is no longer playing before any frame
    // has run.
    smoke.gameObject().SetActive(false);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticleSystemTest, PlayRestartsAStoppedSystemButNotOneThatEmits) {
    ParticleSystem& smoke = Burst(true);
    Steps(2, kFrame);
    // Ignored while it emits, so the time stays at two frames.
    smoke.Play();
    EXPECT_FLOAT_EQ(smoke.time(), 0.25f);
    smoke.Stop();
    // No frame passes after the Stop, so old particles are still fading; Play starts from 0 all
    // the same.
    smoke.Play();
    EXPECT_TRUE(smoke.isEmitting());
    EXPECT_EQ(smoke.time(), 0.0f);
}

// Detaches the sparkles as the key goes, as a picked-up key does.
class DetachOnDestroy : public Component {
public:
    // Runs while the parent is being destroyed, so the pointer must be set before Destroy is
    // called.
    void OnDestroy() override { system->Detach(); }
    ParticleSystem* system = nullptr;
};

enum class DetachWhen { BeforeDestroy, AfterDestroy, InOnDestroy };

struct DetachCase {
    const char* name;
    DetachWhen when;
};

// GoogleTest finds this by its name and prints the case as text instead of as raw bytes.
void PrintTo(const DetachCase& c, std::ostream* out) {
    *out << c.name;
}

class DetachedSystem : public ParticleSystemTest, public ::testing::WithParamInterface<DetachCase> {};

// Each case detaches at another moment around Destroy, and the outcome must be the same: the child
// survives at its world position, {2, 0, 3} + {0, 1, 0} = {2, 1, 3}.
TEST_P(DetachedSystem, KeepsItsPlaceAndOutlivesItsOldParent) {
    GameObject& key = engine.CreateObject("Key");
    key.transform().SetPosition({2, 0, 3});
    GameObject& sparkles = engine.CreateObject("Sparkles", &key.transform());
    sparkles.transform().SetLocalPosition({0, 1, 0});
    auto& system = sparkles.AddComponent<ParticleSystem>();

    const DetachWhen when = GetParam().when;
    if (when == DetachWhen::BeforeDestroy) system.Detach();
    if (when == DetachWhen::InOnDestroy) key.AddComponent<DetachOnDestroy>().system = &system;
    engine.Destroy(key);
    // Still in the frame of the Destroy call, before the step, and that is early enough to save
    // the child.
    if (when == DetachWhen::AfterDestroy) system.Detach();
    engine.Step(kFrame);
    ASSERT_EQ(engine.FindObject("Key"), nullptr);
    ASSERT_EQ(engine.FindObject("Sparkles"), &sparkles);
    EXPECT_EQ(sparkles.transform().parent(), nullptr);
    EXPECT_EQ(sparkles.transform().position(), (Vec3{2, 1, 3}));
    EXPECT_FALSE(sparkles.IsDestroying());
    EXPECT_TRUE(system.isPlaying());
    engine.Step(kFrame);
    EXPECT_GT(system.time(), 0.0f) << "it goes on playing";
}

// The names become part of the test names, so they must be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ParticleSystemTest, DetachedSystem,
                         ::testing::Values(DetachCase{"BeforeItsParentIsDestroyed",
                                                      DetachWhen::BeforeDestroy},
                                           DetachCase{"AfterItsParentIsDestroyed", DetachWhen::AfterDestroy},
                                           DetachCase{"InItsParentsOnDestroy", DetachWhen::InOnDestroy}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
