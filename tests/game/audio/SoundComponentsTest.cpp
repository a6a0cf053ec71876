/*
 * Spawns small sound components beside a running sound service and checks what reaches the audio
 * device. SetUp starts the service and its sources; the tests then add a component from JSON
 * fields and trigger it by time, a click, a direct call or a raised event. The device's list of
 * started voices keeps growing, so tests note its size first and look only at later entries,
 * filtered by source name. Unique sounds are checked through the service's pool instead.
 */
#include <gtest/gtest.h>

#include "game/ai/AttackAIState.h"
#include "game/audio/SoundEffectHolder.h"
#include "game/audio/SoundMusicHolder.h"
#include "platform/ui/Button.h"
#include "tests/game/audio/SoundServiceFixture.h"

namespace game::testing {
namespace {

// The small scene components that play through the service.
class SoundComponentsTest : public SoundServiceTest {
protected:
    void SetUp() override { Start(); }
    // Builds a single object with one component, named after its type. Every call uses a new
    // builder, so id 1 can be used again within a test.
    engine::GameObject& Spawn(const char* type, engine::Json fields = engine::Json::object()) {
        return *engine::testing::SceneBuilder()
                    .Object(1, type)
                    .With(type, std::move(fields))
                    .Instantiate(engine, type)
                    .front();
    }
};

TEST_F(SoundComponentsTest, PlaySoundOnStartPlaysItsEffectAfterTheDelay) {
    const std::size_t before = Device().started().size();
    Spawn("PlaySoundOnStart", {{"_audioClipId", 1}, {"_delay", 0.5}});
    // The delay is 0.5 s: nothing may sound at 0.4 s, and the effect must have started by 0.6 s.
    Run(0.4f);
    EXPECT_TRUE(StartedOn("HighPriority", before).empty());
    Run(0.2f);
    ASSERT_EQ(StartedOn("HighPriority", before).size(), 1u);
    EXPECT_EQ(StartedOn("HighPriority", before)[0].clip, "DoorCreak");
}

TEST_F(SoundComponentsTest, PlaySoundOnStartWithAStopPlaysAUniqueSoundForItsDurationOrUntilSwitchedOff) {
    SoundService& sound = *SoundService::Instance();
    Spawn("PlaySoundOnStart",
          {{"_audioClipId", 2}, {"_loop", true}, {"_needStop", true}, {"_duration", 1.0}});
    Run(0.1f);
    ASSERT_EQ(sound.Pool().size(), 1u);
    EXPECT_TRUE(sound.Pool()[0].Get()->isPlaying());
    EXPECT_TRUE(sound.Pool()[0].Get()->loop());
    // Brings the total to 1.1 s, past the 1 s duration. The clip loops, so it would not have ended
    // by itself.
    Run(1.0f);
    EXPECT_FALSE(sound.Pool()[0].Get()->isPlaying());

    engine::GameObject& second = Spawn(
        "PlaySoundOnStart", {{"_audioClipId", 2}, {"_loop", true}, {"_needStop", true}, {"_duration", 10.0}});
    Run(0.1f);
    // The second component has taken the source that the first one freed, so it is again found at
    // index 0. Its 10 s duration is far off, which leaves the switching off as the cause of the
    // stop.
    ASSERT_TRUE(sound.Pool()[0].Get()->isPlaying());
    second.SetActive(false);
    EXPECT_FALSE(sound.Pool()[0].Get()->isPlaying());
}

TEST_F(SoundComponentsTest, AButtonClickPlaysTheUniversalButtonSound) {
    engine::GameObject& object = *engine::testing::SceneBuilder()
                                      .Object(1, "Button")
                                      .With("Button")
                                      .With("SoundEffectButton")
                                      .Instantiate(engine, "button")
                                      .front();
    engine.Step(kFrame);
    // Counted just before the click, so sounds from the boot scene or the first frame are left
    // out.
    const std::size_t before = Device().started().size();
    object.GetComponent<engine::Button>()->Click();
    ASSERT_EQ(StartedOn("HighPriority", before).size(), 1u);
    EXPECT_EQ(StartedOn("HighPriority", before)[0].clip, "Click");
}

TEST_F(SoundComponentsTest, AnEffectHolderPlaysOneOfItsClipsGuardedOrWithPriority) {
    auto& guarded =
        *Spawn("SoundEffectHolder", {{"_audioClips", {"KeyJingle"}}}).GetComponent<SoundEffectHolder>();
    auto& priority = *Spawn("SoundEffectHolder", {{"_audioClips", {"Click"}}, {"_highPrioritySound", true}})
                          .GetComponent<SoundEffectHolder>();
    const std::size_t before = Device().started().size();
    // No time passes between the calls. The repeat guard of the ordinary source drops the second
    // guarded play, while the high-priority source takes both.
    guarded.Play();
    guarded.Play();
    priority.Play();
    priority.Play();
    EXPECT_EQ(StartedOn("Effects", before).size(), 1u);
    EXPECT_EQ(StartedOn("HighPriority", before).size(), 2u);

    auto& empty = *Spawn("SoundEffectHolder").GetComponent<SoundEffectHolder>();
    empty.Play();
    // Counts errors in the whole log, so this also requires that nothing earlier in the test
    // logged one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "an empty list is reported";
}

TEST_F(SoundComponentsTest, AMusicHolderWithAutoStartPlaysItsMusicAtTheMasterTimesItsVolume) {
    Spawn("SoundMusicHolder", {{"_audioClips", {"HouseDrone"}},
                               {"_soundPlaySettings", {{"_volume", 0.4}, {"_autoStart", true}}}});
    engine.Step(kFrame);
    // The service already plays this clip at the 0.5 master, so the expected 0.5 * 0.4 = 0.2 shows
    // that the holder's settings took over.
    EXPECT_FLOAT_EQ(SourceNamed("Music").volume(), 0.5f * 0.4f);
}

TEST_F(SoundComponentsTest, AnAttackSoundPlaysEachTimeTheAttackStateStartsOrOnlyTheFirstTime) {
    // Each pass spawns a new enemy and counts from its own starting point, so sounds from the
    // first pass do not reach the second.
    for (bool once : {false, true}) {
        engine::GameObject& enemy = *engine::testing::SceneBuilder()
                                         .Object(1, "Enemy")
                                         .With("AttackAIState")
                                         .With("PlaySoundOnAttack", {{"_audioClipId", 13}, {"_once", once}})
                                         .Instantiate(engine, "enemy")
                                         .front();
        engine.Step(kFrame);
        const std::size_t before = Device().started().size();
        auto* attack = enemy.GetComponent<AI::AttackAIState>();
        // Raising the event directly stands for two attacks without running the enemy's states.
        // Both come at the same moment, yet two sounds are expected when once is false, because
        // the high-priority source has no repeat guard.
        attack->onStart.Raise();
        attack->onStart.Raise();
        EXPECT_EQ(StartedOn("HighPriority", before).size(), once ? 1u : 2u) << "once: " << once;
    }
}

}  // namespace
}  // namespace game::testing
