/*
 * Exercises the sound service through its public calls and checks the sources, the pool, the log
 * and the voices recorded by the headless device. Start builds the boot objects and returns the
 * service; a test then plays sounds, moves time with Run and compares what started since a noted
 * count. Effects go to an ordinary source with a repeat guard, to a high-priority source without
 * one, to a step loop or to a pool of unique sources. The last suite shows scripted ads and checks
 * which of these pause and that they play on afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Time.h"
#include "tests/game/audio/SoundServiceFixture.h"

namespace game::testing {
namespace {

using engine::LogLevel;

// The sound service's own warnings; the kit's root in the scene warns besides that it has no debug console.
int SoundServiceWarnings(const engine::testing::LogCatcher& log) {
    // Adds the condition as 0 or 1 for each line, so a line counts only when both its level and
    // its prefix match.
    int count = 0;
    for (const auto& line : log.lines)
        count += line.level == LogLevel::Warning && line.text.starts_with("SoundService");
    return count;
}

// Each effect call: the source it plays on and its loudness, with both masters at their 0.5 default.
struct EffectCase {
    const char* name;
    // The service call under test; the other fields say what it must produce on the device.
    std::function<void(SoundService&)> play;
    const char* source;
    const char* clip;
    // Loudness at the device, after both the source's volume and the one-shot's scale.
    float volume;
};

class SoundEffectsTest : public SoundServiceTest, public ::testing::WithParamInterface<EffectCase> {};

// The effect sources start at the effect master, and a one-shot scales that again.
TEST_P(SoundEffectsTest, PlaysTheClipOnItsSourceAtTheMasterTimesTheVolume) {
    SoundService& sound = Start();
    // Starting the service already starts the music, so counting begins after it.
    const std::size_t before = Device().started().size();
    GetParam().play(sound);
    auto voices = StartedOn(GetParam().source, before);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, GetParam().clip);
    EXPECT_TRUE(voices[0].oneShot);
    EXPECT_FLOAT_EQ(voices[0].volume, GetParam().volume);
    // Compares the total over all sources, which would reveal a second voice on a source that the
    // filter above skips.
    EXPECT_EQ(Device().started().size(), before + 1) << "one sound, on one source";
}

INSTANTIATE_TEST_SUITE_P(
    ByIdAndByClip, SoundEffectsTest,
    ::testing::Values(EffectCase{"ById", [](SoundService& s) { s.PlayEffect(SoundId::ButtonUniversal); },
                                 "HighPriority", "Click", 0.5f * 0.5f * 0.8f},
                      EffectCase{"ByIdAtAVolume", [](SoundService& s) { s.PlayEffect(SoundId::Door, 0.4f); },
                                 "HighPriority", "DoorCreak", 0.5f * 0.5f * 0.4f},
                      EffectCase{"ByClip",
                                 [](SoundService& s) {
                                     s.PlayEffect(engine::AudioClip::LoadAsset("KeyJingle"),
                                                  SoundPlaySettings(0.5f));
                                 },
                                 "HighPriority", "KeyJingle", 0.5f * 0.5f * 0.5f},
                      EffectCase{"GuardedById", [](SoundService& s) { s.TryPlayEffect(SoundId::PickUpKey); },
                                 "Effects", "KeyJingle", 0.5f * 0.5f},
                      EffectCase{
                          "GuardedByClip",
                          [](SoundService& s) { s.TryPlayEffect(engine::AudioClip::LoadAsset("Click"), {}); },
                          "Effects", "Click", 0.5f * 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that 0.1 s after the last accepted play is too soon and 0.25 s is enough. The ordinary
// source therefore takes the first and third rounds, and the high-priority one takes all three.
TEST_F(SoundServiceTest, TheOrdinarySourceRefusesAClipPlayedLessThanTheGuardAgoTheHighPriorityOneNever) {
    SoundService& sound = Start();
    const std::size_t before = Device().started().size();
    auto playBoth = [&] {
        sound.TryPlayEffect(SoundId::Door);
        sound.PlayEffect(SoundId::Door);
    };
    playBoth();  // 0.0 s
    Run(0.1f);
    playBoth();  // 0.1 s: refused on the ordinary source, the time stays at 0
    Run(0.15f);
    playBoth();  // 0.25 s
    EXPECT_EQ(StartedOn("Effects", before).size(), 2u);
    EXPECT_EQ(StartedOn("HighPriority", before).size(), 3u);
}

TEST_F(SoundServiceTest, AGuardedPlayOnAMutedSourceStillCountsAndTheFrozenGameRefusesEveryRepeat) {
    SoundService& sound = Start();
    const std::size_t before = Device().started().size();
    // The muted call makes no voice but still records its time, so the call 0.1 s later is refused
    // even though the sound is back on.
    sound.SetMuteSound(true);
    sound.TryPlayEffect(SoundId::Door);
    sound.SetMuteSound(false);
    Run(0.1f);
    sound.TryPlayEffect(SoundId::Door);
    EXPECT_TRUE(StartedOn("Effects", before).empty());

    // Now 0.3 s after the muted play, so this one passes and is the single voice counted at the
    // end.
    Run(0.2f);
    sound.TryPlayEffect(SoundId::Door);
    // The guard follows scaled game time. With the scale at 0, the one-second run adds nothing to
    // it, and the repeat still looks immediate.
    engine::Time::SetTimeScale(0.0f);
    Run(1.0f);
    sound.TryPlayEffect(SoundId::Door);
    // The scale is set through a static call, not on this test's engine, so it is put back before
    // the test ends.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(StartedOn("Effects", before).size(), 1u);
}

TEST_F(SoundServiceTest, TheStepLoopSwitchesClipsAndStops) {
    SoundService& sound = Start();
    engine::AudioSource& steps = SourceNamed("Steps");
    sound.PlayLoopEffect(SoundId::Walk);
    Run(1.0f);
    ASSERT_TRUE(steps.isPlaying());
    EXPECT_EQ(steps.clip()->name(), "StepsWalk");
    // Switches without a stop in between: the same source must carry the new clip at once.
    sound.PlayLoopEffect(SoundId::Run);
    EXPECT_EQ(steps.clip()->name(), "StepsRun");
    EXPECT_TRUE(StartedOn("Steps").back().loop);
    sound.StopLoopEffect();
    EXPECT_FALSE(steps.isPlaying());
    // Stopping a loop that is already stopped must be harmless.
    sound.StopLoopEffect();
    EXPECT_FALSE(steps.isPlaying());
}

TEST_F(SoundServiceTest, UniqueEffectsGrowThePoolWhileTheyPlayReuseAFreeSourceAndStopOneAtATime) {
    SoundService& sound = Start();
    // The same sound twice at one moment: unique effects have no repeat guard, and a busy source
    // is not shared, so three overlapping calls need three sources.
    sound.PlayUniqueEffect(SoundId::PickUpKey, false, 1.0f);
    sound.PlayUniqueEffect(SoundId::PickUpKey, false, 1.0f);
    sound.PlayUniqueEffect(SoundId::Door, false, 0.5f);
    ASSERT_EQ(sound.Pool().size(), 3u);
    // The 0.5 master times the requested 0.5.
    EXPECT_FLOAT_EQ(sound.Pool()[2].Get()->volume(), 0.25f);
    EXPECT_EQ(&sound.Pool()[0].Get()->transform().parent()->gameObject(), &sound.gameObject());

    sound.StopUniqueEffect(SoundId::PickUpKey);
    EXPECT_FALSE(sound.Pool()[0].Get()->isPlaying());
    EXPECT_TRUE(sound.Pool()[1].Get()->isPlaying()) << "only the first source of that sound stops";

    // Index 0 is the one free source, so the looping door sound goes there and the pool stays at
    // three.
    sound.PlayUniqueEffect(SoundId::Door, true, 1.0f);
    EXPECT_EQ(sound.Pool().size(), 3u) << "the stopped source is taken again";
    EXPECT_TRUE(sound.Pool()[0].Get()->loop());

    Run(1.0f);  // the key jingle and the first door creak end; the looping one goes on
    // By now index 0 is still looping while 1 and 2 are free. The first free one is taken, which
    // is why the jingle is expected at index 1.
    sound.PlayUniqueEffect(SoundId::PickUpKey, false, 1.0f);
    EXPECT_EQ(sound.Pool().size(), 3u);
    EXPECT_TRUE(sound.Pool()[0].Get()->isPlaying());
    EXPECT_EQ(sound.Pool()[1].Get()->clip()->name(), "KeyJingle");
    EXPECT_TRUE(sound.Pool()[1].Get()->isPlaying());
}

TEST_F(SoundServiceTest, MusicStartsAtTheMasterAndKeepsItsShareOfItWhenTheMasterChanges) {
    SoundService& sound = Start();
    engine::AudioSource& music = SourceNamed("Music");
    ASSERT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip()->name(), "HouseDrone");
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);

    // The music played at the full master, a share of 1, so it follows the master exactly from 0.5
    // to 0.25.
    sound.SetVolumeMusic(0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.MasterVolumeMusic(), 0.25f);

    // A share of 0.5 under the 0.25 master gives 0.125; raising the master to 1 then gives 0.5.
    sound.PlayMusic(engine::AudioClip::LoadAsset("HouseDrone"), SoundPlaySettings(0.5f));
    EXPECT_FLOAT_EQ(music.volume(), 0.125f);
    sound.SetVolumeMusic(1.0f);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);

    // At a zero master the share is lost, since the music's volume is 0 whatever it was before.
    // The next master is therefore taken whole: 0.6, not 0.6 * 0.5 = 0.3.
    sound.SetVolumeMusic(0.0f);
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);
    sound.SetVolumeMusic(0.6f);
    EXPECT_FLOAT_EQ(music.volume(), 0.6f) << "from a silent master the music takes the new master";
    // Values above 1 are clamped, so 3 is stored as 1.
    sound.SetVolumeMusic(3.0f);
    EXPECT_FLOAT_EQ(sound.MasterVolumeMusic(), 1.0f);
}

TEST_F(SoundServiceTest, WithoutMusicClipsNoMusicPlaysEvenWhenAClipIsGiven) {
    // Replaces the fixture's clip list but leaves its _playMusic flag on, so the empty list alone
    // keeps the music silent, both at the start and for the two later calls.
    SoundService& sound = Start({{"_musicClips", engine::Json::array()}});
    sound.PlayMusic(engine::AudioClip::LoadAsset("HouseDrone"), {});
    sound.PlayMusic();
    EXPECT_FALSE(SourceNamed("Music").isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(SoundServiceTest, ASoundWithoutAPresetLogsAndPlaysNothingAndADuplicateKeepsTheFirst) {
    engine::Json presets = Presets();
    // Id 1 already belongs to DoorCreak. The second entry, with Click, must be reported and
    // ignored, so both lookups of Door still return DoorCreak.
    presets.push_back({{"audioClipId", 1}, {"Clip", "Click"}, {"Volume", 1}});
    SoundService& sound = Start({{"_clipPresets", presets}});
    EXPECT_EQ(SoundServiceWarnings(log), 1) << "the duplicate is reported";
    EXPECT_EQ(sound.GetClipById(SoundId::Door)->name(), "DoorCreak");
    EXPECT_EQ(sound.GetClipFromPresets(SoundId::Door)->name(), "DoorCreak");

    const std::size_t before = Device().started().size();
    // Lose has no entry in the presets. Every way of playing or stopping it must leave the device
    // and the pool untouched.
    sound.PlayEffect(SoundId::Lose);
    sound.PlayEffect(SoundId::Lose, 1.0f);
    sound.TryPlayEffect(SoundId::Lose);
    sound.PlayLoopEffect(SoundId::Lose);
    sound.PlayUniqueEffect(SoundId::Lose, false, 1.0f);
    sound.StopUniqueEffect(SoundId::Lose);
    EXPECT_EQ(Device().started().size(), before);
    EXPECT_TRUE(sound.Pool().empty());
    EXPECT_EQ(sound.GetClipById(SoundId::Lose), nullptr);
    EXPECT_EQ(sound.GetClipFromPresets(SoundId::Lose), nullptr);
    // One warning for the duplicate plus six from the eight calls with Lose, so not every one of
    // those calls warns.
    EXPECT_EQ(SoundServiceWarnings(log), 7);
}

TEST_F(SoundServiceTest, ASecondServiceRemovesItself) {
    SoundService& first = Start();
    engine::testing::SceneBuilder()
        .Object(1, "SecondSound")
        .With("SoundService")
        .Instantiate(engine, "second");
    // Gives the second service a frame to be removed before the remaining ones are counted.
    engine.Step(testing::kFrame);
    EXPECT_EQ(SoundService::Instance(), &first);
    EXPECT_EQ(engine.FindObjectsOfType<SoundService>().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Each way an ad can end: whatever it is, the sound that paused at its show plays on after it.
struct AdCase {
    const char* name;
    bool interstitial;
    // How the scripted ad unit acts: how long it shows, whether it fails to display and whether it
    // grants the reward.
    clientkits::AdUnitBehaviour behaviour;
};

class SoundAroundAdsTest : public SoundServiceTest, public ::testing::WithParamInterface<AdCase> {
protected:
    void ShowTheAd() {
        AdCase ad = GetParam();
        // The script must be set before the show call, since the ad plays out by it.
        Script(ad.interstitial ? kInter : kRewarded, ad.behaviour);
        if (ad.interstitial) {
            Interstitials().ShowInterstitial([] {});
        } else {
            Rewards().ShowReward(RewardType::SkipLevel, [] {});
        }
    }
    bool Showing() const {
        return GetParam().interstitial ? Interstitials().IsShowing() : Rewards().IsShowing();
    }
};

TEST_P(SoundAroundAdsTest, AllButTheOrdinarySourcePauseWhileItShowsAndPlayAfterItEnds) {
    SoundService& sound = Start();
    Run(2.0f);  // a closed ad makes its unit load the next one
    sound.PlayLoopEffect(SoundId::Walk);
    // Looping, so the pooled source is still in use when the ad begins and after it ends.
    sound.PlayUniqueEffect(SoundId::Door, true, 1.0f);
    // Effects is missing on purpose, being the source that must go on during an ad. The pooled
    // source has no name here and is checked separately.
    const std::vector<std::string> paused = {"Music", "Steps", "HighPriority"};

    ShowTheAd();
    // An ad that fails to display may not be showing at this point. Such a case skips the pause
    // checks but must still pass those after the ad.
    if (Showing()) {
        for (const std::string& name : paused) EXPECT_TRUE(SourceNamed(name).isPaused()) << name;
        EXPECT_TRUE(sound.Pool()[0].Get()->isPaused());
        EXPECT_FALSE(SourceNamed("Effects").isPaused());
        sound.TryPlayEffect(SoundId::ButtonUniversal);
        // The newest live voice is the one just played, so this looks at the one-shot itself and
        // not just at its source.
        EXPECT_FALSE(Device().live().back().paused)
            << "a one-shot on the ordinary source sounds during the ad";
    }
    // Longer than the 1 s for which the scripted ads show, so the ad has closed before the sources
    // are checked.
    Run(2.0f);
    ASSERT_FALSE(Showing());
    for (const std::string& name : paused) EXPECT_FALSE(SourceNamed(name).isPaused()) << name;
    EXPECT_FALSE(sound.Pool()[0].Get()->isPaused());
    EXPECT_TRUE(SourceNamed("Music").isPlaying());
    EXPECT_TRUE(SourceNamed("Steps").isPlaying());
    // Checks the device's voices as well as the sources, so a voice left paused under a resumed
    // source would be caught.
    for (const auto& voice : Device().live()) EXPECT_FALSE(voice.paused) << voice.source;
}

// Covers both ad kinds, closed normally and failing to display, plus a rewarded ad closed without
// its reward. The names given here become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    EachEnd, SoundAroundAdsTest,
    ::testing::Values(AdCase{"InterstitialClosed", true, {.showSeconds = 1.0f}},
                      AdCase{"InterstitialDisplayFails", true, {.displayFails = true}},
                      AdCase{"RewardEarned", false, {.showSeconds = 1.0f}},
                      AdCase{"RewardedClosedEarly", false, {.showSeconds = 1.0f, .rewards = false}},
                      AdCase{"RewardedDisplayFails", false, {.displayFails = true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
