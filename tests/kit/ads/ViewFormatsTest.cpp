/*
 * Runs the banner and MREC units against a scripted ad kit and checks loading, showing, hiding,
 * refreshing and failing. Each test compares up to three records: the calls made on the kit's
 * views, the events on the module's and the manager's hubs, and the analytics events. Script sets
 * how a unit's loads will go, StartKit starts the kit and Seconds moves time on. The moment chosen
 * matters: 0.7 s after the start a load is still pending, and by 1.2 s it has finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/LumenoSDK.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using clientkits::AdViewFormat;

// The banner and MREC units over the kit's views, with the hubs' and analytics' records.
class ViewFormatsTest : public AdsTest {
protected:
    // Every format is switched on here, before a test starts the kit.
    void SetUp() override {
        AdsTest::SetUp();
        UseEveryFormat();
    }
    // Starts the kit and waits until every unit has loaded once.
    void StartLoaded() {
        StartKit();
        Seconds(1.2f);
    }
    std::vector<std::string> CallsOf(const std::string& unitId) const {
        std::vector<std::string> calls;
        // A call is recorded as verb, format, unit id and arguments. The leading space makes the
        // id match only at the start of a word.
        for (const auto& call : Kit().ViewCalls())
            if (call.find(" " + unitId) != std::string::npos) calls.push_back(call);
        return calls;
    }
    bool Shown(AdViewFormat format, const char* unitId) const {
        const auto* view = Kit().View(format, unitId);
        // A view that has not been created yet is null and counts as not shown.
        return view && view->shown;
    }
    // The events are taken by value, so the caller's record keeps the entries dropped here.
    std::vector<std::string> Without(std::vector<std::string> events, const std::string& word) const {
        std::erase_if(events, [&](const std::string& e) { return e.find(word) != std::string::npos; });
        return events;
    }
};

TEST_F(ViewFormatsTest, TheBannersFirstLoadCreatesItsViewAndALaterLoadReloadsIt) {
    Script(kBanner, {.failedLoads = 1});
    std::vector<std::string> hub;
    HubRecorder manager(Hub(), "manager", hub);
    AdEvents analytics;
    StartKit();
    Seconds(1.2f);
    // The first load appears as the creation of the view and its background, with no Load call.
    // The adjacent string pieces join into one entry.
    EXPECT_EQ(CallsOf(kBanner), (std::vector<std::string>{"Create BANNER banner-main BottomCenter",
                                                          "Background BANNER banner-main 0.000000,0.000000,"
                                                          "0.000000,1.000000"}));
    std::erase_if(hub, [](const std::string& e) { return e.find("Banner") == std::string::npos; });
    EXPECT_EQ(hub, (std::vector<std::string>{"manager BannerLoadFailed"}));
    EXPECT_EQ(analytics.Starting("FailedShow Banner"),
              (std::vector<std::string>{"FailedShow Banner NoNetwork fail_load"}));
    Seconds(2.6f);  // the retry after 2 s
    const std::vector<std::string> calls = CallsOf(kBanner);
    // Two calls from the creation and three from the retry. The retry stops the automatic refresh,
    // loads and then starts the refresh again.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
              (std::vector<std::string>{"StopAutoRefresh BANNER banner-main", "Load BANNER banner-main",
                                        "StartAutoRefresh BANNER banner-main"}));
    EXPECT_TRUE(LNMediation::IsBannerReady());
}

TEST_F(ViewFormatsTest, ABannerAskedForWhileLoadingShowsOnceWhenItLoads) {
    AdEvents analytics;
    std::vector<std::string> hub;
    StartKit();
    Seconds(0.7f);  // the kit is up and the banner is loading
    // Attached after the start, so earlier events are not recorded. Both recorders write to one
    // list, which shows that the module's hub is heard before the manager's.
    HubRecorder module(NetworkHub(), "module", hub), manager(Hub(), "manager", hub);
    LNMediation::ShowBanner("home");
    // The request is remembered but the view stays hidden until the load finishes, within the next
    // half second.
    EXPECT_FALSE(Shown(AdViewFormat::Banner, kBanner));
    Seconds(0.5f);
    EXPECT_TRUE(Shown(AdViewFormat::Banner, kBanner));
    EXPECT_EQ(analytics.Starting("Show Banner"),
              (std::vector<std::string>{"Show Banner StandInNetwork home"}));
    Seconds(0.5f);
    EXPECT_EQ(Without(hub, "Loaded"),
              (std::vector<std::string>{"module BannerImpression banner-main home",
                                        "manager BannerImpression banner-main home"}));
    EXPECT_EQ(analytics.Starting("Impression Banner").size(), 1u);
    hub.clear();
    // A click on a unit id that is not ours must leave no trace, so a single click is recorded
    // below.
    Kit().Banner.OnAdClicked.Raise({"other-banner", {}});
    Kit().Banner.OnAdClicked.Raise({kBanner, {}});
    EXPECT_EQ(hub, (std::vector<std::string>{"module BannerClicked home", "manager BannerClicked home"}));
    EXPECT_EQ(analytics.Starting("Clicked Banner"),
              (std::vector<std::string>{"Clicked Banner StandInNetwork home"}));
    // A refresh loads a new banner: displayed listeners hear it, but no second display is reported.
    Seconds(30.0f);
    // The refreshed banner is announced under "default", although the banner on screen was asked
    // for with "home".
    EXPECT_EQ(std::ranges::count(hub, std::string("manager BannerLoaded default")), 1);
    EXPECT_EQ(analytics.Starting("Show Banner").size(), 1u);
}

TEST_F(ViewFormatsTest, AHideCallsOffAShowStillWaitingForItsLoad) {
    StartKit();
    Seconds(0.7f);
    LNMediation::ShowBanner("home");
    LNMediation::HideBanner();
    Seconds(1.0f);
    // The load itself still completes and the banner is ready; just the waiting show has been
    // dropped.
    EXPECT_TRUE(LNMediation::IsBannerReady());
    EXPECT_FALSE(Shown(AdViewFormat::Banner, kBanner));
}

TEST_F(ViewFormatsTest, ASecondShowOnlyLogsAndAHiddenBannerComesBackAtOnce) {
    AdEvents analytics;
    StartLoaded();
    LNMediation::ShowBanner("home");
    LNMediation::ShowBanner("home");
    // Two requests lead to one call in the kit.
    EXPECT_EQ(std::ranges::count(Kit().ViewCalls(), std::string("Show BANNER banner-main")), 1);
    LNMediation::HideBanner();
    EXPECT_FALSE(Shown(AdViewFormat::Banner, kBanner));
    EXPECT_EQ(analytics.Starting("Dismissed Banner"),
              (std::vector<std::string>{"Dismissed Banner StandInNetwork home"}));
    LNMediation::ShowBanner("pause");
    // No time passes after the request, so the view comes back without waiting for a load. The new
    // display is reported under the new placement.
    EXPECT_TRUE(Shown(AdViewFormat::Banner, kBanner));
    EXPECT_EQ(
        analytics.Starting("Show Banner"),
        (std::vector<std::string>{"Show Banner StandInNetwork home", "Show Banner StandInNetwork pause"}));
    // The hide asked for a load, which a loaded banner refuses: the view is not reloaded.
    EXPECT_EQ(std::ranges::count(Kit().ViewCalls(), std::string("Load BANNER banner-main")), 0);
}

TEST_F(ViewFormatsTest, HidingABannerNeverShownHidesTheViewWithoutADismissal) {
    AdEvents analytics;
    StartLoaded();
    LNMediation::HideBanner();
    // The hide still reaches the kit's view, but without a display there is nothing to report as
    // dismissed.
    EXPECT_EQ(CallsOf(kBanner).back(), "Hide BANNER banner-main");
    EXPECT_TRUE(analytics.Starting("Dismissed").empty());
}

TEST_F(ViewFormatsTest, ARefreshsLoadingTimeIsMeasuredFromItsOwnRequest) {
    Script(kBanner, {.loadSeconds = 0.5f, .refreshSeconds = 5.0f});
    DesignEvents design;
    StartLoaded();
    LNMediation::ShowBanner("home");
    Seconds(12.0f);  // two refreshes
    std::vector<float> times;
    for (const auto& e : design.events) {
        if (!e.eventId.starts_with("AdLoadingTime:BANNER")) continue;
        // The time is expected to be stored as a float; std::get throws if the variant holds
        // another type.
        for (const auto& [key, value] : e.customFields)
            if (key == "time") times.push_back(std::get<float>(value));
    }
    // The first load and two refreshes give three times. Measured from the first request, the
    // refreshes would read 5 s and more instead of about 0.5 s.
    ASSERT_EQ(times.size(), 3u);
    for (float t : times) EXPECT_NEAR(t, 0.5f, 0.05f);
}

TEST_F(ViewFormatsTest, ABannerOnScreenStaysUpThroughAFailedRefreshAndRemovingAdsTakesItDown) {
    Script(kBanner, {.refreshSeconds = 2.0f});
    AdEvents analytics;
    StartLoaded();
    LNMediation::ShowBanner("home");
    // The script changes while the banner is up, so the next refresh, at most 2 s away, finds no
    // ad.
    Script(kBanner, {.fill = false, .refreshSeconds = 2.0f});
    Seconds(3.0f);
    // Being ready and being on screen part ways here: the failed refresh ends the first, while the
    // view stays up.
    EXPECT_FALSE(LNMediation::IsBannerReady());
    EXPECT_TRUE(Shown(AdViewFormat::Banner, kBanner));
    Core::LumenoSDK::RemoveAds();
    EXPECT_FALSE(Shown(AdViewFormat::Banner, kBanner));
    // Taking the banner down counts as a normal dismissal and is reported once.
    EXPECT_EQ(analytics.Starting("Dismissed Banner").size(), 1u);
}

TEST_F(ViewFormatsTest, AnMrecShownLoadedReportsItsDisplayAfterTheKitsCallsAndClosesOnHide) {
    std::vector<std::string> hub;
    HubRecorder module(NetworkHub(), "module", hub), manager(Hub(), "manager", hub);
    AdEvents analytics;
    StartLoaded();
    std::vector<bool> results;
    LNMediation::ShowMrec("pause", [&](bool ok) {
        results.push_back(ok);
        hub.push_back("callback");
    });
    const std::vector<std::string> calls = CallsOf(kMrec);
    ASSERT_GE(calls.size(), 2u);
    // The placement is set before the view is shown. The last two calls are compared because
    // earlier ones belong to the load.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"Placement MREC mrec-main pause", "Show MREC mrec-main"}));
    // The order is part of the check: the module's hub, then the manager's hub, then the caller's
    // own callback.
    EXPECT_EQ(Without(hub, "Loaded"), (std::vector<std::string>{"module MrecDisplayed pause",
                                                                "manager MrecDisplayed pause", "callback"}));
    EXPECT_EQ(analytics.Starting("Show MREC"), (std::vector<std::string>{"Show MREC StandInNetwork pause"}));
    hub.clear();
    LNMediation::HideMrec();
    EXPECT_EQ(Without(hub, "Impression"),
              (std::vector<std::string>{"module MrecClosed pause", "manager MrecClosed pause"}));
    EXPECT_EQ(CallsOf(kMrec).back(), "Hide MREC mrec-main");
    // An MREC load goes through Create, so counting the creations counts the loads that reached
    // the kit.
    EXPECT_EQ(std::ranges::count(Kit().ViewCalls(), std::string("Create MREC mrec-main Centered")), 1)
        << "the reload after the close is refused while the MREC is loaded";
    // The caller is told about the display; closing does not call it again.
    EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(ViewFormatsTest, AnMrecShownWhileLoadingGoesUpAtOnceAndReportsItsDisplayWhenFilled) {
    AdEvents analytics;
    StartKit();
    Seconds(0.7f);
    std::vector<bool> results;
    LNMediation::ShowMrec("pause", [&](bool ok) { results.push_back(ok); });
    // Unlike a banner, the MREC view is shown while it is still loading. The display event and the
    // callback wait until there is an ad in it.
    EXPECT_TRUE(Shown(AdViewFormat::MRec, kMrec));
    EXPECT_TRUE(analytics.Starting("Show MREC").empty());
    EXPECT_TRUE(results.empty());
    LNMediation::ShowMrec("pause", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(std::ranges::count(Kit().ViewCalls(), std::string("Show MREC mrec-main")), 1)
        << "a second show calls nothing in the kit";
    Seconds(0.5f);
    EXPECT_EQ(analytics.Starting("Show MREC").size(), 1u);
    // Two callbacks were passed in, but the single display gives a single result.
    EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(ViewFormatsTest, EveryMrecLoadCreatesTheViewAgain) {
    Script(kMrec, {.failedLoads = 2});
    std::vector<std::string> hub;
    HubRecorder manager(Hub(), "manager", hub);
    StartKit();
    Seconds(9.0f);  // fails, retries after 2 s, fails, retries after 4 s
    // Two failed loads and the one that succeeds make three creations. A banner would reload the
    // view it already has.
    EXPECT_EQ(std::ranges::count(Kit().ViewCalls(), std::string("Create MREC mrec-main Centered")), 3);
    EXPECT_EQ(std::ranges::count(hub, std::string("manager MrecLoadFailed")), 2);
    EXPECT_TRUE(LNMediation::IsMrecReady());
}

}  // namespace
}  // namespace Lumeno::Testing
