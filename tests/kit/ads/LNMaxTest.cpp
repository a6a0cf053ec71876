/*
 * Runs the mediation module against a scripted ad kit and checks unit setup, consent, loading with
 * retries, the sequential load mode and the way of a show request and its result. Script sets how
 * a unit behaves; StartKit builds the scene, and Seconds or Steps moves time on so that loads,
 * retries and closings can happen. What a script affects depends on when it is set: before the
 * first load it shapes loading, after it the coming show. Results are read from the callbacks,
 * from the hubs of the module and the manager, and from the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ads/LNMediationMaxInterstitialAd.h"
#include "kit/ads/LNMediationMaxRewardedAd.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/device/Device.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using engine::LogLevel;
using Mediation::ImpressionArgs;
using Mediation::LNMediationAdAbstract;
using RemoteConfig::LNRemoteConfig;

class LNMaxTest : public AdsTest {
protected:
    // Pairs each key with the id the unit itself reports, so a comparison covers the key, the
    // unit's own id and the order of the list.
    std::vector<std::string> UnitIds() {
        std::vector<std::string> ids;
        for (const auto& [id, unit] : LNMax::Instance().LNMediationAds)
            ids.push_back(id + "=" + unit->AdUnitId());
        return ids;
    }
    // Throws for an unknown id, which gtest reports as a failure of the running test. The cast is
    // to a reference, so a unit of another type throws as well instead of giving null.
    LNMediationAdAbstract& Unit(const std::string& id) {
        for (const auto& [key, unit] : LNMax::Instance().LNMediationAds)
            if (key == id) return dynamic_cast<LNMediationAdAbstract&>(*unit);
        throw std::runtime_error("no unit " + id);
    }
};

TEST_F(LNMaxTest, UnitsComeFromTheSettingsTrimmedAndBadEntriesAreSkippedWithAWarning) {
    StartKit();
    Steps(1);
    EXPECT_EQ(UnitIds(), (std::vector<std::string>{"inter-main=inter-main", "rewarded-main=rewarded-main",
                                                   "rewarded-extra=rewarded-extra"}));
    // The manager's own list must hold the same three units, with no trace of the skipped entries.
    EXPECT_EQ(LNMediationManager::Instance().AllAdUnits.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inter-main is already configured"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "appopen-extra is AppOpen"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "blank id"));
    // The iOS entries are another build's and go without a word.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "ios-"));
}

TEST_F(LNMaxTest,
       ConsentIsPassedAtTheStartAndAgainAtEachConsentCompletionWithTheDeviceIdOnlyUnderFullConsent) {
    // Planted so that there is a non-empty id to clear by the time consent is refused, even if the
    // start passes none.
    Kit().SetUserId("left-over");
    StartKit();
    Steps(1);
    // Compared with whatever consent holds at the start, so the test does not depend on a
    // particular initial state.
    EXPECT_EQ(Kit().HasUserConsent(), Consent::LNAuthorizationTracking::HasFullConsent());
    EXPECT_FALSE(Kit().IsAgeRestrictedUser());

    // The status is changed first and the completion raised after it, because the event carries
    // only a success flag and the module has to read the new status while handling it.
    Consent::LNAuthorizationTracking::GdprStatus().targetedAdvertising = false;
    Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Raise(true);
    EXPECT_FALSE(Kit().HasUserConsent());
    EXPECT_TRUE(Kit().DoNotSell());
    EXPECT_EQ(Kit().UserId(), "") << "a refusal withdraws the device id given before";

    Consent::LNAuthorizationTracking::GdprStatus().targetedAdvertising = true;
    Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Raise(true);
    // A precondition for what follows: the device id is expected only under full consent, and the
    // targeted advertising flag changed here is just one input to that.
    ASSERT_TRUE(Consent::LNAuthorizationTracking::HasFullConsent());
    EXPECT_TRUE(Kit().HasUserConsent());
    EXPECT_FALSE(Kit().DoNotSell());
    EXPECT_EQ(Kit().UserId(), engine::Device::deviceUniqueIdentifier());
}

TEST_F(LNMaxTest, EveryUnitLoadsOnceTheKitAndConsentAreInAndReportsItsLoadingTime) {
    DesignEvents analytics;
    StartKit();
    Steps(1);
    // One frame is not enough for the kit to come up, so nothing can be ready yet.
    EXPECT_FALSE(LNMediation::IsInterstitialReady());
    Seconds(1.5f);
    EXPECT_TRUE(LNMax::Instance().IsInitialized());
    EXPECT_TRUE(LNMediation::IsInterstitialReady());
    EXPECT_TRUE(Unit(kRewarded).IsReady());
    EXPECT_TRUE(Unit(kRewardedExtra).IsReady());
    int loadingTimes = 0;
    // The part after the colon varies, so the events are counted by prefix: three units with one
    // loading time each.
    for (const auto& e : analytics.events)
        if (e.eventId.starts_with("AdLoadingTime:")) ++loadingTimes;
    EXPECT_EQ(loadingTimes, 3);
    // The kit's entry and the two mediated networks.
    EXPECT_TRUE(std::ranges::count(analytics.Ids(), std::string("MaxConfigNetworkB")) == 1);
}

TEST_F(LNMaxTest, TheMediationDebuggerLogsTheKitsStateAndEachUnit) {
    // Set before the start so that the very first load fails. The first retry waits two seconds,
    // so after 1.5 seconds the debugger must still show exactly one failed load.
    Script(kRewardedExtra, {.fill = false});
    StartKit();
    Seconds(1.5f);
    LNMax::Instance().ShowMediationDebugger();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mediation debugger: kit"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "INTER inter-main ready"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "REWARDED rewarded-extra idle, failed loads 1"));
}

TEST_F(LNMaxTest, AStartTheWatchdogFailedStillLoadsAdsWhenTheKitComesUpLate) {
    clientkits::AdNetworkKitSettings slow;
    // The kit needs four seconds. At 3.5 seconds neither the module nor the manager counts as
    // initialised; at 5 seconds, one second after the kit came up, the module does and the
    // rewarded ad has loaded.
    slow.initSeconds = 4.0f;
    Kit().UseSettings(slow);
    StartKit();
    Seconds(3.5f);
    EXPECT_FALSE(LNMax::Instance().IsInitialized());
    EXPECT_TRUE(LNMediationManager::Instance().IsInitialized() == false);
    Seconds(1.5f);
    EXPECT_TRUE(LNMax::Instance().IsInitialized());
    EXPECT_TRUE(LNMediation::IsRewardedReady());
}

TEST_F(LNMaxTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndTheDelayResetsAfterASuccess) {
    // Each attempt takes 0.1 seconds, so failures lie the retry delay plus 0.1 apart: 2 + 0.1 =
    // 2.1, then 4 + 0.1 = 4.1. The fourth attempt starts 8 seconds after the third failure and
    // succeeds, about 14.3 seconds after the first failure and so within the 20 seconds stepped.
    Script(kRewarded, {.fill = true, .loadSeconds = 0.1f, .failedLoads = 3});
    StartKit();
    std::vector<float> failures;
    Steps(1);
    // The event covers all rewarded units, but only this one is scripted to fail, so the recorded
    // times belong to it alone.
    Hub().OnRewardedAdFailedToLoad.Subscribe([&] { failures.push_back(engine::Time::time()); });
    Seconds(20.0f);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NEAR(failures[1] - failures[0], 2.1f, 0.05f);
    EXPECT_NEAR(failures[2] - failures[1], 4.1f, 0.05f);
    EXPECT_TRUE(Unit(kRewarded).IsReady());
    EXPECT_EQ(Unit(kRewarded).LoadRetryAttempt(), 0);
}

TEST_F(LNMaxTest, ALoadThatThrowsCountsAsFailedAndIsRetried) {
    Script(kInter, {.loadThrows = true});
    StartKit();
    Seconds(1.5f);
    LNMediationAdAbstract& unit = Unit(kInter);
    EXPECT_FALSE(unit.IsLoading());
    EXPECT_EQ(unit.LoadRetryAttempt(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "refused to load inter-main"));
    // Replaced before the two-second retry is due, so the retry finds a unit that loads normally.
    // The three seconds that follow cover both the delay and the load.
    Script(kInter, {});
    Seconds(3.0f);
    EXPECT_TRUE(unit.IsReady());
}

TEST_F(LNMaxTest, InSequentialModeOneUnitLoadsAtATimeAndHandsOverAfterTheDelayOrAtItsResult) {
    // This load outlasts the three-second handover delay, so the second unit starts because of the
    // delay. The second load takes only half a second, so the third unit starts because of its
    // result.
    Script(kInter, {.loadSeconds = 5.0f});
    Script(kRewarded, {.loadSeconds = 0.5f});
    StartKit();
    // Set before any time passes, so that the mode is known when the first load begins.
    LNRemoteConfig::OverrideDefaultValue(LNMediation::RC_LOAD_MODE, 1);
    Seconds(1.2f);  // the kit is up and the first unit of the list loads
    EXPECT_TRUE(Unit(kInter).IsLoading());
    EXPECT_FALSE(Unit(kRewarded).IsLoading());
    // The checks fall at 1.2, 3.2, 3.7 and 4.3 seconds; the delay runs out between the second and
    // the third.
    Seconds(2.0f);
    EXPECT_FALSE(Unit(kRewarded).IsLoading());
    Seconds(0.5f);  // three seconds after the first load started
    EXPECT_TRUE(Unit(kRewarded).IsLoading());
    Seconds(0.6f);  // its result hands over at once to the last unit
    EXPECT_TRUE(Unit(kRewarded).IsReady());
    EXPECT_TRUE(Unit(kRewardedExtra).IsLoading());
}

TEST_F(LNMaxTest, AnImpressionCarriesTheRevenueNotificationsFactsUnderTheShownPlacement) {
    StartKit();
    Seconds(1.5f);
    // Changed after the ad has loaded, so a revenue of 0.07 in the impression would mean that it
    // was read at show time.
    Script(kInter, {.revenue = 0.07, .networkName = "LateNetwork"});
    std::vector<ImpressionArgs> impressions;
    Hub().OnInterstitialAdImpression.Subscribe([&](const ImpressionArgs& a) { impressions.push_back(a); });
    LNMediation::ShowInterstitial("between_levels");
    Seconds(0.5f);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].unitId, kInter);
    EXPECT_EQ(impressions[0].info.Placement(), "between_levels");
    EXPECT_DOUBLE_EQ(impressions[0].info.Revenue, 0.02);  // the facts the kit served the ad with
}

// One show request through facade, hub, module, unit and kit, and what comes back.
struct ShowCase {
    // An empty results list means that the callback is never called, which differs from a single
    // false.
    const char* name;
    AdUnitBehaviour behaviour;
    bool rewarded;
    std::vector<bool> results;
    std::vector<std::string> events;  // on the module's hub and the manager's
};

class ShowRoadTest : public AdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowRoadTest, TheCallerHearsOneResultAndBothHubsHearTheNotifications) {
    const ShowCase& c = GetParam();
    StartKit();
    Seconds(1.5f);
    // The ad is already loaded by now, so the behaviour set here affects the showing and not the
    // first load.
    Script(c.rewarded ? kRewarded : kInter, c.behaviour);
    std::vector<std::string> events;
    // Both recorders write into one list, which makes the order between the hubs part of the
    // check: the module's hub is heard before the manager's for each notification.
    HubRecorder module(NetworkHub(), "module", events), manager(Hub(), "manager", events);
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };
    if (c.rewarded) {
        LNMediation::ShowRewarded(record, "SkipLevel");
    } else {
        LNMediation::ShowInterstitial("default", record);
    }
    Seconds(8.0f);
    EXPECT_EQ(results, c.results);
    // The unit loads again after a show, and the notifications of that load are no part of the
    // show itself, so they are dropped before comparing.
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.find("Loaded") != std::string::npos; }),
                 events.end());
    EXPECT_EQ(events, c.events);
}

// A show that throws gives the same outcome as a display that fails: one false and no closing. A
// rewarded ad closed without its reward still reports the closing on both hubs, but its caller
// hears nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShowRoadTest,
    ::testing::Values(ShowCase{"InterstitialShownAndClosed",
                               {.showSeconds = 2.0f},
                               false,
                               {true},
                               {"module InterDisplayed default", "manager InterDisplayed default",
                                "module InterClosed default", "manager InterClosed default"}},
                      ShowCase{"InterstitialDisplayFails",
                               {.displayFails = true},
                               false,
                               {false},
                               {"module InterDisplayFailed default", "manager InterDisplayFailed default"}},
                      ShowCase{"InterstitialShowThrows",
                               {.showThrows = true},
                               false,
                               {false},
                               {"module InterDisplayFailed default", "manager InterDisplayFailed default"}},
                      ShowCase{"RewardEarned",
                               {.showSeconds = 2.0f},
                               true,
                               {true},
                               {"module RewardedDisplayed SkipLevel", "manager RewardedDisplayed SkipLevel",
                                "module Reward SkipLevel", "manager Reward SkipLevel",
                                "module RewardedClosed SkipLevel", "manager RewardedClosed SkipLevel"}},
                      ShowCase{"RewardedClosedEarly",
                               {.showSeconds = 2.0f, .rewards = false},
                               true,
                               {},
                               {"module RewardedDisplayed SkipLevel", "manager RewardedDisplayed SkipLevel",
                                "module RewardedClosed SkipLevel", "manager RewardedClosed SkipLevel"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AShowWithNothingLoadedFailsAtOnceAndStartsALoad) {
    Script(kRewarded, {.fill = false});
    Script(kRewardedExtra, {.fill = false});
    StartKit();
    Seconds(1.5f);
    Script(kRewarded, {});
    std::vector<bool> results;
    LNMediation::ShowRewarded([&](bool ok) { results.push_back(ok); }, "BuyCross");
    // No time is stepped between the request and this check, so the callback has to run inside the
    // ShowRewarded call itself.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    Seconds(1.0f);
    EXPECT_TRUE(LNMediation::IsRewardedReady());
}

TEST_F(AdsTest, TheDefaultRewardedUnitFallsBackToTheExtraOneWhenOnlyThatIsReady) {
    // Only the default unit is left without an ad; the extra one loads as usual. The displayed
    // event names the unit that really appeared.
    Script(kRewarded, {.fill = false});
    StartKit();
    Seconds(1.5f);
    std::vector<std::string> shown;
    Hub().OnRewardedAdDisplayed.Subscribe(
        [&](const MediationAdInfo& info) { shown.push_back(info.AdUnitIdentifier); });
    LNMediation::ShowRewarded({}, "SkipCode");
    Seconds(0.5f);
    EXPECT_EQ(shown, (std::vector<std::string>{kRewardedExtra}));
}

TEST_F(AdsTest, ASecondShowWhileOneOfTheFormatIsOnScreenFails) {
    Script(kRewarded, {.showSeconds = 3.0f});
    StartKit();
    Seconds(1.5f);
    std::vector<bool> results;
    LNMediation::ShowRewarded([&](bool ok) { results.push_back(ok); }, "SkipLevel");
    Seconds(0.5f);
    LNMediation::ShowRewarded([&](bool ok) { results.push_back(ok); }, "BuyCross");
    // The second request fails at once while the first ad is still on screen, so its false comes
    // first in the list. The first ad closes after its three seconds and adds true, which shows
    // that the refused request left it undisturbed.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    Seconds(3.0f);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Lumeno::Testing
