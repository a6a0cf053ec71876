/*
 * Plays sounds through AudioSource and checks both the source's own state and the voices that the
 * test device recorded. started() keeps every voice ever begun, live() only those still sounding,
 * so comparing them tells a restart from a sound that goes on. A source has one clip of its own,
 * with a time and a loop, plus any number of overlapping one-shots. Volume, mute and pause act on
 * both kinds, and on voices already sounding as well as new ones.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace engine {
namespace {

constexpr float kFrame = 0.125f;

class AudioSourceTest : public testing::AudioTest {
protected:
    // Loaded after the base fixture is built. In frames, "Step" lasts two and "Loop" four.
    std::shared_ptr<const AudioClip> step = AudioClip::LoadAsset("Step");  // 0.25 s
    std::shared_ptr<const AudioClip> loop = AudioClip::LoadAsset("Loop");  // 0.5 s
};

TEST_F(AudioSourceTest, AClipPlaysFromItsStartAndEndsAtItsLength) {
    AudioSource& source = Source("Door", 0.8f);
    source.SetClip(step);
    source.Play();
    ASSERT_EQ(device().started().size(), 1u);
    EXPECT_EQ(device().started()[0].clip, "Step");
    EXPECT_EQ(device().started()[0].source, "Door");
    EXPECT_FLOAT_EQ(device().started()[0].volume, 0.8f);
    EXPECT_FALSE(device().started()[0].oneShot);

    engine.Step(kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.125f);
    // The second frame reaches the full 0.25 s, which ends the clip and frees its voice.
    engine.Step(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device().live().empty());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundAndPlayRestartsIt) {
    AudioSource& source = Source("Steps");
    source.SetClip(loop);
    source.SetLoop(true);
    source.Play();
    // Five frames are 0.625 s; less one pass of 0.5 s that leaves 0.125 s.
    Steps(5, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.125f);
    EXPECT_TRUE(device().live()[0].loop);

    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    // A second voice was begun but only one sounds: Play ends the old voice before it starts over.
    EXPECT_EQ(device().started().size(), 2u);
    EXPECT_EQ(device().live().size(), 1u);
}

TEST_F(AudioSourceTest, PitchSetsTheRateAtWhichTimeRuns) {
    AudioSource& source = Source("Music");
    source.SetClip(loop);
    source.SetPitch(2.0f);
    source.Play();
    // 0.125 s at pitch 2 moves the clip 0.25 s.
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirScaleTimesTheSourceVolume) {
    AudioSource& source = Source("Effects", 0.5f);
    // Scale 0.5 times source volume 0.5 gives 0.25; the later shot at scale 1 gives 0.5.
    source.PlayOneShot(step, 0.5f);
    engine.Step(kFrame);
    source.PlayOneShot(step, 1.0f);
    ASSERT_EQ(device().started().size(), 2u);
    EXPECT_FLOAT_EQ(device().started()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device().started()[1].volume, 0.5f);
    EXPECT_TRUE(device().started()[0].oneShot);
    EXPECT_EQ(device().live().size(), 2u);
    EXPECT_FALSE(source.isPlaying());  // its own clip does not play

    // The first shot has now had its two frames; the second began a frame later and ends a frame
    // later.
    engine.Step(kFrame);
    EXPECT_EQ(source.oneShotCount(), 1u);
    engine.Step(kFrame);
    EXPECT_EQ(source.oneShotCount(), 0u);
    EXPECT_TRUE(device().live().empty());
}

TEST_F(AudioSourceTest, MuteSilencesEverythingWithoutStoppingIt) {
    AudioSource& source = Source("Effects", 0.5f);
    source.SetClip(loop);
    source.Play();
    source.SetMute(true);
    // Started while muted, so its voice begins at 0, but its scale must be kept for the moment the
    // mute ends: 0.5 * 0.5 = 0.25.
    source.PlayOneShot(step, 0.5f);
    EXPECT_EQ(device().live()[0].volume, 0.0f);
    EXPECT_EQ(device().started()[1].volume, 0.0f);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.125f);

    source.SetMute(false);
    // The voices already sounding get their volume back without a step or a new Play.
    EXPECT_FLOAT_EQ(device().live()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(device().live()[1].volume, 0.25f);
}

TEST_F(AudioSourceTest, APausedSourceHoldsWhatPlaysAndWhatStartsUntilUnpaused) {
    AudioSource& source = Source("Music");
    source.SetClip(loop);
    source.Play();
    engine.Step(kFrame);
    source.Pause();
    // Begun during the pause, so it must be held from its start and not sound until UnPause.
    source.PlayOneShot(step);
    // Twice the length of "Step", which would be over by now if the pause did not hold it.
    Steps(4, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_FLOAT_EQ(source.time(), 0.125f);
    EXPECT_EQ(source.oneShotCount(), 1u);
    for (const VoiceRecord& voice : device().live()) EXPECT_TRUE(voice.paused) << voice.clip;

    source.UnPause();
    for (const VoiceRecord& voice : device().live()) EXPECT_FALSE(voice.paused) << voice.clip;
    Steps(2, kFrame);
    // The 0.125 s from before the pause plus two frames; the one-shot has used up its 0.25 s in
    // the same two.
    EXPECT_FLOAT_EQ(source.time(), 0.375f);
    EXPECT_EQ(source.oneShotCount(), 0u);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShotsButNotThePause) {
    AudioSource& source = Source("Music");
    source.SetClip(loop);
    source.Play();
    source.PlayOneShot(step);
    source.Pause();
    // The pause is a setting of the source and not of a voice, so it outlives the voices that Stop
    // ends.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device().live().empty());
    EXPECT_TRUE(source.isPaused());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySourceAndThenLetsThemGoOn) {
    AudioSource& music = Source("Music");
    music.SetClip(loop);
    music.Play();
    AudioSource& effects = Source("Effects");
    effects.PlayOneShot(step);

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    // Long enough to end the one-shot and bring the loop round once, so both results below depend
    // on the pause.
    Steps(4, kFrame);
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(effects.oneShotCount(), 1u);
    for (const VoiceRecord& voice : device().live()) EXPECT_TRUE(voice.paused) << voice.source;

    AudioListener::SetPause(false);
    // Lifting the listener's pause must not leave the sources paused on their own account.
    EXPECT_FALSE(music.isPaused());
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(music.time(), 0.25f);
    EXPECT_EQ(effects.oneShotCount(), 0u);
}

TEST_F(AudioSourceTest, SoundRunsOnWhileGameTimeIsFrozen) {
    AudioSource& source = Source("Effects");
    source.SetClip(loop);
    source.Play();
    // Sound runs in unscaled time, so a full frame still counts.
    Time::SetTimeScale(0.0f);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.125f);
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesAllSound) {
    AudioSource& source = Source("Music", 0.5f);
    source.SetClip(loop);
    source.Play();
    // Applied at once to the voice already sounding: 0.5 * 0.5 = 0.25. The one-shot below adds its
    // own scale, giving 0.125.
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(device().live()[0].volume, 0.25f);
    source.PlayOneShot(step, 0.5f);
    EXPECT_FLOAT_EQ(device().started().back().volume, 0.125f);
}

TEST_F(AudioSourceTest, ASwitchedOffSourceStopsAndPlaysNothing) {
    AudioSource& source = Source("Music");
    source.SetClip(loop);
    source.Play();
    source.PlayOneShot(step);
    // This stops the voices outright; a pause would have left them live.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device().live().empty());

    source.Play();
    source.PlayOneShot(step);
    EXPECT_FALSE(source.isPlaying());
    // Still the two from before the switch-off, so neither later call reached the device.
    EXPECT_EQ(device().started().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "switched off"));
}

TEST_F(AudioSourceTest, ASourceThatPlaysOnAwakeStartsWithTheSceneAndWhenReactivated) {
    // playOnAwake is left out here and the sound starts all the same; the quiet source below has
    // to turn it off.
    GameObject& speaker = Spawn({{"clip", "Loop"}, {"loop", true}, {"volume", 0.5}});
    auto& source = *speaker.GetComponent<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(device().started()[0].volume, 0.5f);
    engine.Step(kFrame);
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Reactivating starts the clip from 0 and does not resume it at the frame already played.
    EXPECT_EQ(source.time(), 0.0f);

    GameObject& quiet = Spawn({{"clip", "Loop"}, {"playOnAwake", false}});
    EXPECT_FALSE(quiet.GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOneThatPlays) {
    AudioSource& source = Source("Loop source");
    source.SetClip(loop);
    source.Play();
    // The clip is swapped but not started; it takes another Play to hear it.
    source.SetClip(step);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device().live().empty());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsReported) {
    AudioSource& source = Source("Empty");
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(device().started().empty());
    // One warning from each of the two calls.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine
