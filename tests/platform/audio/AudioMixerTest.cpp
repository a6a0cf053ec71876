/*
 * Moves a mixer between its snapshots and checks the blend, the volume and what the sources
 * sending through it sound like. TransitionTo sets the target at once, engine steps carry the
 * blend from 0 to 1, and only then does the target become the current snapshot. The tests use
 * transitions of 0.25 s, which is two frames, so one step stops exactly half-way.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/Time.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace engine {
namespace {

constexpr float kFrame = 0.125f;

// Game.json: "Normal" at volume 1, then "AdPlaying" at 0.2.
class AudioMixerTest : public testing::AudioTest {
protected:
    AudioMixer& game() { return *audio().Mixer("Game"); }
};

TEST_F(AudioMixerTest, AMixerStartsInItsFirstSnapshot) {
    ASSERT_NE(audio().Mixer("Game"), nullptr);
    EXPECT_EQ(game().currentSnapshot(), "Normal");
    EXPECT_EQ(game().blend(), 1.0f);
    EXPECT_EQ(game().volume(), 1.0f);
}

TEST_F(AudioMixerTest, TheSnapshotChangesOnceTheTransitionTimeHasPassed) {
    game().TransitionTo("AdPlaying", 0.25f);
    engine.Step(kFrame);
    EXPECT_EQ(game().currentSnapshot(), "Normal");
    EXPECT_EQ(game().targetSnapshot(), "AdPlaying");
    EXPECT_FLOAT_EQ(game().blend(), 0.5f);
    // Half-way between 1 and 0.2.
    EXPECT_FLOAT_EQ(game().volume(), 0.6f);
    engine.Step(kFrame);
    EXPECT_EQ(game().currentSnapshot(), "AdPlaying");
    EXPECT_FLOAT_EQ(game().blend(), 1.0f);
    EXPECT_FLOAT_EQ(game().volume(), 0.2f);
}

TEST_F(AudioMixerTest, ATransitionThatInterruptsAnotherBlendsFromWhereItWas) {
    game().TransitionTo("AdPlaying", 0.25f);
    engine.Step(kFrame);
    // Turned back at volume 0.6. Half of the way from there to 1 is 0.8; starting again from the
    // snapshot's 0.2 would give 0.6.
    game().TransitionTo("Normal", 0.25f);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(game().volume(), 0.8f);
    engine.Step(kFrame);
    EXPECT_EQ(game().currentSnapshot(), "Normal");
    EXPECT_FLOAT_EQ(game().volume(), 1.0f);
}

TEST_F(AudioMixerTest, TransitionsRunInUnscaledTimeAndZeroSecondsSwitchesAtOnce) {
    // With game time frozen, a transition that ran in scaled time would never finish.
    Time::SetTimeScale(0.0f);
    game().TransitionTo("AdPlaying", 0.25f);
    Steps(2, kFrame);
    EXPECT_EQ(game().currentSnapshot(), "AdPlaying");
    // No step follows, so the switch has to happen inside the call.
    game().TransitionTo("Normal", 0.0f);
    EXPECT_EQ(game().currentSnapshot(), "Normal");
}

TEST_F(AudioMixerTest, SourcesSendingThroughTheMixerFollowItsVolume) {
    // Two sources that differ only in their output; the second shows that the mixer leaves other
    // sound alone.
    auto& ducked = *Spawn({{"clip", "Loop"}, {"loop", true}, {"output", "Game"}}).GetComponent<AudioSource>();
    auto& direct = *Spawn({{"clip", "Loop"}, {"loop", true}}).GetComponent<AudioSource>();
    game().TransitionTo("AdPlaying", 0.25f);
    engine.Step(kFrame);
    auto live = device().live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_FLOAT_EQ(live[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(live[1].volume, 1.0f);
    EXPECT_TRUE(ducked.isPlaying() && direct.isPlaying());
}

TEST_F(AudioMixerTest, ASceneSnapshotReferenceMovesItsMixer) {
    AudioMixerSnapshot adPlaying;
    ReadFields(&adPlaying, FieldsOf<AudioMixerSnapshot>(), Json::parse(R"({"mixer": "Game", "snapshot": "AdPlaying"})"),
               {"test", "", "", "", nullptr});
    // The reference holds only names, so the call has to reach the same mixer that game() returns.
    adPlaying.TransitionTo(0.25f);
    EXPECT_EQ(game().targetSnapshot(), "AdPlaying");
}

TEST_F(AudioMixerTest, UnknownSnapshotsAndBadMixersAreReported) {
    game().TransitionTo("Underwater", 0.25f);
    // The target is still the snapshot it started in, so the failed call began no transition.
    EXPECT_EQ(game().targetSnapshot(), "Normal");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no snapshot 'Underwater'"));
    EXPECT_EQ(audio().Mixer("Nowhere"), nullptr);
    // This mixer is refused because it has no snapshot to start in.
    EXPECT_EQ(audio().Mixer("Empty"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mixer 'Nowhere'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs one at least"));
    EXPECT_EQ(audio().Mixer("LoudSnapshot"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoudSnapshot.json, field 'snapshots[0].volume': number out of range"));
}

}  // namespace
}  // namespace engine
