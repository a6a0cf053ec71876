/*
 * Drives the audio ads hub from both ends: requests made through the facade, which should reach
 * the selected provider, and reports from the provider, which should come back through its own hub
 * and then the manager's. A test provider writes down the calls it receives, and the design events
 * sent along the way are recorded too. The mixer handler listens to the same reports and moves the
 * fixture mixer between its two snapshots. Boot puts these together and runs one frame, so
 * whatever affects the start, such as the no-ads preference, has to be set before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ads/LNAudioAds.h"
#include "kit/ads/LNAudioAdsManager.h"
#include "kit/ads/LNAudioMixerHandler.h"
#include "kit/core/LNMain.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/ads/AdsTestSupport.h"
#include "tests/kit/ads/HubTestProviders.h"

namespace Lumeno::Testing {
namespace {

using AudioAds::AudioAdsCallbacks;
using AudioAds::LNAudioAds;
using AudioAds::LNAudioAdsManager;
using AudioAds::SkippableRequest;

// The manager, a provider with its `configValue` (none when negative) while "AudioAds" reads
// `selected`, and the mixer handler
// over the fixture mixer "Game" ("Normal", then "AdPlaying").
class AudioAdsHubTest : public KitTest {
protected:
    // A negative configValue leaves the provider out. Otherwise the provider is the selected one
    // when configValue equals selected, so Boot(0) starts it and Boot(2) does not.
    void Boot(int configValue, bool mute = true, int selected = 0) {
        ModuleScene scene;
        scene.Add("LNAudioAdsManager");
        if (configValue >= 0) scene.Add<TestAudioAdsProvider>({{"configValue", configValue}});
        scene.Add("LNAudioMixerHandler",
                  {{"muteOtherInGameAudio", mute},
                   {"transitionTime", 0.25},
                   {"normalMixerSnapshot", {{"mixer", "Game"}, {"snapshot", "Normal"}}},
                   {"adPlayingSnapshot", {{"mixer", "Game"}, {"snapshot", "AdPlaying"}}}});
        scene.Instantiate(*world);
        // The selection has to be in place before the step below, in which the modules start and
        // compare it with the provider's value.
        RemoteConfig::LNRemoteConfig::OverrideDefaultValue(LNAudioAdsManager::RC_AUDIOADS, selected);
        Steps(1);
    }
    static TestAudioAdsProvider& Provider() { return TestAudioAdsProvider::Instance(); }
    // The pointer is dereferenced unchecked, so the fixtures must contain a mixer called "Game".
    engine::AudioMixer& Mixer() { return *world->System<engine::AudioSystem>().Mixer("Game"); }
    // Twenty frames must cover the 0.25 s set in Boot; a longer transition would need more steps
    // here.
    void PastTheTransition() { Steps(20); }
};

TEST_F(AudioAdsHubTest, WithoutProviderTheManagerCompletesAndRequestsReachOnlyTheHub) {
    Boot(-1);
    EXPECT_EQ(LNAudioAdsManager::Instance().State(), Core::ModuleState::Succeeded);

    std::vector<SkippableRequest> skippable;
    std::vector<bool> rewarded;
    int stops = 0;
    // These handlers write to local variables, so the hub must not be raised after the test body
    // has ended.
    LNAudioAds::Callbacks().OnPlaySkippable.Subscribe([&](SkippableRequest r) { skippable.push_back(r); });
    LNAudioAds::Callbacks().OnPlayRewarded.Subscribe([&](bool useImage) { rewarded.push_back(useImage); });
    LNAudioAds::Callbacks().StopAd.Subscribe([&] { ++stops; });

    LNAudioAds::PlaySkippableAd(true);
    LNAudioAds::PlaySkippableAd(false, 2.5f);
    LNAudioAds::PlayRewardedAd(true);
    LNAudioAds::StopAd();
    // Stops the test before the indexing below if a request went missing.
    ASSERT_EQ(skippable.size(), 2u);
    EXPECT_TRUE(skippable[0].useImage);
    // The first call gave no countdown, so this is the facade's default of five seconds.
    EXPECT_EQ(skippable[0].skipCountdown, 5.0f);
    EXPECT_FALSE(skippable[1].useImage);
    EXPECT_EQ(skippable[1].skipCountdown, 2.5f);
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioAdsHubTest, TheSelectedProviderStartsAndPlaysWhatIsAskedWithItsEvents) {
    // Made before Boot so that events sent during the start are heard as well; the loop below
    // picks out the ones it needs.
    DesignEvents events;
    Boot(0);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Succeeded);
    EXPECT_EQ(LNAudioAdsManager::Instance().State(), Core::ModuleState::Succeeded);

    LNAudioAds::PlayRewardedAd(true);
    LNAudioAds::PlaySkippableAd(false, 3.0f);
    LNAudioAds::StopAd();
    // The flag is written as 0 or 1 and the countdown with six decimals, so 3.0f appears as
    // 3.000000.
    EXPECT_EQ(Provider().calls,
              (std::vector<std::string>{"init", "rewarded 1", "skippable 0 3.000000", "stop"}));

    std::vector<std::string> types;
    for (const auto& e : events.events) {
        // Other parts of the kit may send design events too, so anything but the play requests is
        // passed over. The stop adds no entry, which leaves two types for three calls.
        if (e.eventId != "AudioAdPlayRequested:TestAudioAdsProvider") continue;
        ASSERT_EQ(e.customFields.size(), 1u);
        EXPECT_EQ(e.customFields[0].first, "type");
        types.push_back(std::get<std::string>(e.customFields[0].second));
    }
    EXPECT_EQ(types, (std::vector<std::string>{"Rewarded", "Skippable"}));
}

// The provider's value is 2 while the selection reads 0. It still reports success, so the
// manager's start is not held up, but the empty call list shows that its init did not run.
TEST_F(AudioAdsHubTest, AProviderThatIsNotSelectedCountsAsStartedAndHearsNoRequest) {
    Boot(2);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Succeeded);
    EXPECT_EQ(LNAudioAdsManager::Instance().State(), Core::ModuleState::Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AudioAds is 0"));

    LNAudioAds::PlayRewardedAd(false);
    LNAudioAds::StopAd();
    EXPECT_TRUE(Provider().calls.empty());
}

TEST_F(AudioAdsHubTest, RemoteConfigurationSelectsTheProvider) {
    // The same provider value as in the test before, now matched by the selection, so init runs.
    Boot(2, true, 2);
    EXPECT_EQ(Provider().calls, std::vector<std::string>{"init"});
}

TEST_F(AudioAdsHubTest, WithNoAdsTheProviderDoesNotStartAndWarnsWhenAskedAnyway) {
    engine::Prefs::SetInt(Core::LNMain::PREF_NO_ADS, 1);
    Boot(0);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Cleared);
    LNAudioAds::PlayRewardedAd(true);
    // The request above went through the hub. This one calls the provider directly, and it too is
    // turned away, with a warning.
    Provider().PlaySkippable({true, 5.0f});
    EXPECT_TRUE(Provider().calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No ads"));
}

// One report and what should follow from it. The event is a pointer to a member of
// AudioAdsCallbacks, so the same entry can be applied to the provider's hub and to the manager's.
struct ReportCase {
    const char* name;
    void (TestAudioAdsProvider::*report)();
    engine::Event<> AudioAdsCallbacks::*event;
    const char* eventId;
    const char* type;
};

TEST_F(AudioAdsHubTest, ReportsReachTheProvidersHubThenTheManagersWithTheirEvents) {
    const ReportCase cases[] = {
        {"RewardedPlayed", &TestAudioAdsProvider::RewardedPlayed, &AudioAdsCallbacks::OnRewardedStarted,
         "AudioAdStarted:TestAudioAdsProvider", "Rewarded"},
        {"RewardedCompleted", &TestAudioAdsProvider::RewardedCompleted,
         &AudioAdsCallbacks::OnRewardedCompleted, "AudioAdCompleted:TestAudioAdsProvider", "Rewarded"},
        {"SkippablePlayed", &TestAudioAdsProvider::SkippablePlayed, &AudioAdsCallbacks::OnSkippableStarted,
         "AudioAdStarted:TestAudioAdsProvider", "Skippable"},
        {"SkippableCompleted", &TestAudioAdsProvider::SkippableCompleted,
         &AudioAdsCallbacks::OnSkippableCompleted, "AudioAdCompleted:TestAudioAdsProvider", "Skippable"},
    };
    Boot(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so that the count of one below covers this report alone.
        DesignEvents events;
        std::vector<std::string> heard;
        auto own = (Provider().Callbacks().*c.event).Subscribe([&] { heard.push_back("provider"); });
        auto manager = (LNAudioAds::Callbacks().*c.event).Subscribe([&] { heard.push_back("manager"); });
        (Provider().*c.report)();
        // Both handlers append to one list, which makes the order visible: the provider's own hub
        // is raised before the manager's.
        EXPECT_EQ(heard, (std::vector<std::string>{"provider", "manager"}));
        ASSERT_EQ(events.events.size(), 1u);
        EXPECT_EQ(events.events[0].eventId, c.eventId);
        EXPECT_EQ(std::get<std::string>(events.events[0].customFields.at(0).second), c.type);
        (Provider().Callbacks().*c.event).Unsubscribe(own);
        (LNAudioAds::Callbacks().*c.event).Unsubscribe(manager);
    }
}

// The target snapshot changes as soon as the ad starts, while the current one changes when the
// transition is complete. Two steps of 0.125 s add up to exactly 0.25 s in binary floating point,
// so the second step lands on the end without rounding error.
TEST_F(AudioAdsHubTest, AnAudioAdDucksTheMixerUntilItCompletes) {
    Boot(0);
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal");
    Provider().RewardedPlayed();
    EXPECT_EQ(Mixer().targetSnapshot(), "AdPlaying");
    Steps(1, 0.125f);
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal") << "halfway through the 0.25 s transition";
    Steps(1, 0.125f);
    EXPECT_EQ(Mixer().currentSnapshot(), "AdPlaying");

    // The kinds are crossed on purpose here and below: a skippable completion ends what a rewarded
    // start began, and the other way round.
    Provider().SkippableCompleted();
    PastTheTransition();
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal") << "any completion brings the normal snapshot back";

    Provider().SkippablePlayed();
    PastTheTransition();
    EXPECT_EQ(Mixer().currentSnapshot(), "AdPlaying");
    Provider().RewardedCompleted();
    PastTheTransition();
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal");
}

TEST_F(AudioAdsHubTest, WithoutMutingTheMixerStaysOnItsSnapshot) {
    Boot(0, false);
    Provider().RewardedPlayed();
    PastTheTransition();
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal");
    // The target is checked too, since the current snapshot alone would not reveal a transition
    // that had begun but not finished.
    EXPECT_EQ(Mixer().targetSnapshot(), "Normal");
}

TEST_F(AudioAdsHubTest, ADestroyedHandlerNoLongerMovesTheMixer) {
    Boot(0);
    world->Destroy(world->FindObjectOfType<AudioAds::LNAudioMixerHandler>()->gameObject());
    // Runs a frame so that the destruction has taken effect before the report is made.
    Steps(1);
    Provider().RewardedPlayed();
    PastTheTransition();
    EXPECT_EQ(Mixer().currentSnapshot(), "Normal");
    // With the handler gone the event has no subscribers left, which shows that it removed its own
    // subscription and that no other module listens here.
    EXPECT_FALSE(LNAudioAds::Callbacks().OnRewardedStarted.HasSubscribers());
}

}  // namespace
}  // namespace Lumeno::Testing
