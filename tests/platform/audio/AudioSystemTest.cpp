// The sound card through SDL's dummy driver, and the fall-back when no card opens.
#include "platform/audio/AudioSystem.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/audio/AudioTestSupport.h"

namespace engine {
namespace {

class AudioSystemTest : public testing::AudioTest {
protected:
    // The variable belongs to the whole process, so a driver named by one test would still be set
    // for the next.
    ~AudioSystemTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioSystemTest, WhenNoSoundCardOpensOneWarningSaysSoAndSoundStaysHeadless) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSource& source = Source("Music");
    source.SetClip(AudioClip::LoadAsset("Loop"));
    // The driver name has to be in the environment by now, because SDL reads it when audio is
    // opened.
    EXPECT_FALSE(audio().OpenWindowDevice());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game runs without sound"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Asserted, not just expected, because device() below dereferences this pointer.
    ASSERT_NE(audio().nullDevice(), nullptr);
    source.Play();
    EXPECT_EQ(device().live().size(), 1u);
}

TEST_F(AudioSystemTest, TheSoundCardTakesOverWhatPlaysAndFollowsPauseAndStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSource& music = Source("Music");
    music.SetClip(AudioClip::LoadAsset("Loop"));
    music.SetLoop(true);
    music.Play();
    ASSERT_TRUE(audio().OpenWindowDevice()) << (log.lines.empty() ? "" : log.lines.back().text);
    EXPECT_EQ(audio().nullDevice(), nullptr);
    EXPECT_EQ(audio().device().name(), "SDL2_mixer");
    // The music started on the headless device, so one busy channel here means that the card took
    // it over. A channel of -1 asks SDL_mixer for a count over all channels.
    EXPECT_EQ(Mix_Playing(-1), 1);

    Source("Effects").PlayOneShot(AudioClip::LoadAsset("Step"));
    EXPECT_EQ(Mix_Playing(-1), 2);
    music.Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    music.Stop();
    engine.Step(0.5f);  // the one-shot ends
    // Stop freed the music's channel and the step outlasted the one-shot, so the count drops from
    // 2 to 0.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine
