/*
 * Raises ad load and load-failure events on the ad network kit and checks which analytics events
 * come out for Firebase. Boot builds the modules and attaches two recorders, one on Firebase's own
 * callbacks and one on the analytics hub; Ready then steps the world until Firebase is
 * initialized. A test that wants SendMaxLoadingEvents switched on sets it through UseFixturesWith
 * before Boot. Without that setting, a load raised before Ready is still reported, while events
 * raised after it are not.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "kit/ads/MaxLoadingEventsReporter.h"
#include "kit/services/LNFireBase.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Analytics::DesignEventDictioArgs;
using Analytics::LNFireBase;
using Mediation::MaxLoadingEventsReporter;

class LoadReportsTest : public KitTest {
protected:
    // The scene is instantiated before the subscriptions, which go through the Firebase module's
    // instance.
    void Boot() {
        ModuleScene()
            .Add("LNAnalyticsManager")
            .Add("LNFireBase")
            .Add("LNGameAnalytics")
            .Add("LNMediationManager")
            .Add("LNMax")
            .Instantiate(*world);
        LNFireBase::Instance().Callbacks().OnSendDesignEventDictio.Subscribe(
            [this](const DesignEventDictioArgs& e) {
                // The prefix also matches "MaxLoadError", so failures are recorded along with
                // loads, while unrelated design events are dropped.
                if (e.eventId.starts_with("MaxLoad")) firebase.push_back(e);
            });
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Subscribe(
            [this](const DesignEventDictioArgs& e) {
                if (e.eventId.starts_with("MaxLoad")) throughTheHub.push_back(e);
            });
    }
    void Ready() {
        // Stops as soon as Firebase is up and gives up after 600 steps, so a start that hangs ends
        // in a failed assertion and not in an endless loop.
        for (int i = 0; i < 600 && !LNFireBase::Instance().IsInitialized(); ++i) Steps(1);
        ASSERT_TRUE(LNFireBase::Instance().IsInitialized());
    }
    // Builds the facts of a loaded ad whose waterfall has the given number of responses, with the
    // last one alone marked as loaded. Loaded(3) gives Net0 with 100 and Net1 with 101 as failed
    // and Net2 with 102 as loaded; Loaded(0) leaves the list empty.
    static clientkits::AdFacts Loaded(int networks) {
        clientkits::AdFacts facts{"dh-rewarded", "REWARDED", "StandIn", "slot-1", "level_end",
                                  "c7",          0.25,       "exact",   "dsp",    {"Default", "A", 420, {}}};
        for (int i = 0; i < networks; ++i)
            facts.waterfall.responses.push_back({"Net" + std::to_string(i), 100 + i, i == networks - 1});
        return facts;
    }
    // Turns the stored variant into JSON so that a test can compare it with text or a number
    // alike. A key that is not there gives null, which matches neither.
    static const engine::Json Field(const DesignEventDictioArgs& e, const std::string& key) {
        for (const auto& [name, value] : e.customFields) {
            if (name == key) return std::visit([](const auto& v) { return engine::Json(v); }, value);
        }
        return nullptr;
    }

    std::vector<DesignEventDictioArgs> firebase;
    // Kept apart from the Firebase record so that a test can tell a report sent straight to
    // Firebase from one sent through the hub.
    std::vector<DesignEventDictioArgs> throughTheHub;
};

TEST_F(LoadReportsTest, ALoadWithThreeNetworksSendsItsWaterfallToFirebaseAlone) {
    UseFixturesWith({{"LNRemoteConfigSettings",
                      {{"CustomDefaultValues", {{{"name", "SendMaxLoadingEvents"}, {"value", "1"}}}}}}});
    Boot();
    Ready();
    AdNetworkKit::Get().Interstitial.OnAdLoaded.Raise({"dh-inter", Loaded(3)});
    // One event for the ad, one for the waterfall and three for each of the three networks: 2 + 3
    // * 3 = 11.
    ASSERT_EQ(firebase.size(), 11u);
    // The id is whatever follows the last colon of the first event. Building the expected list
    // from it proves that all eleven events share the same id.
    const std::string uniqueId = firebase[0].eventId.substr(firebase[0].eventId.rfind(':') + 1);
    std::vector<std::string> expected{"MaxLoad:" + uniqueId, "MaxLoad:Wf:" + uniqueId};
    for (int i = 0; i < 3; ++i) {
        const std::string nw = "MaxLoad:Wf:Nw" + std::to_string(i);
        expected.insert(expected.end(),
                        {nw + ":" + uniqueId, nw + ":Cr:" + uniqueId, nw + ":Er:" + uniqueId});
    }
    EXPECT_EQ(EventIds(firebase), expected);
    EXPECT_EQ(uniqueId.size(), 10u);
    EXPECT_EQ(Field(firebase[0], "network_name"), "StandIn");
    EXPECT_EQ(Field(firebase[0], "revenue"), 0.25);
    EXPECT_EQ(Field(firebase[1], "name"), "Default");
    EXPECT_EQ(Field(firebase[1], "latency_millis"), 420);
    // The events of network i start at index 2 + 3 * i, so index 8 belongs to Net2, the one that
    // loaded, and index 2 to Net0, which did not.
    EXPECT_EQ(Field(firebase[8], "name"), "Net2");
    EXPECT_EQ(Field(firebase[8], "load_state"), "AdLoaded");
    EXPECT_EQ(Field(firebase[2], "load_state"), "FailedToLoad");
    for (const auto& e : firebase) EXPECT_EQ(e.value, 0.0f);
    // The reports reach Firebase without being announced on the analytics hub.
    EXPECT_TRUE(throughTheHub.empty());
}

TEST_F(LoadReportsTest, AFailureWithoutAWaterfallSendsTwoEvents) {
    UseFixturesWith({{"LNRemoteConfigSettings",
                      {{"CustomDefaultValues", {{{"name", "SendMaxLoadingEvents"}, {"value", "1"}}}}}}});
    Boot();
    Ready();
    AdNetworkKit::Get().Banner.OnAdLoadFailed.Raise({"dh-banner", {204, "No fill", "none", {}}, {}});
    // With no network responses only the error event and its waterfall event remain, and the
    // latter has no fields to carry.
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_TRUE(firebase[0].eventId.starts_with("MaxLoadError:"));
    EXPECT_TRUE(firebase[1].eventId.starts_with("MaxLoadError:Wf:"));
    EXPECT_EQ(Field(firebase[0], "error_code"), 204);
    EXPECT_EQ(Field(firebase[0], "message"), "No fill");
    EXPECT_TRUE(firebase[1].customFields.empty());
}

TEST_F(LoadReportsTest, ByDefaultOnlyLoadsBeforeRemoteConfigurationAreReported) {
    Boot();
    // Raised before Ready, so the report has to wait. One network makes 2 + 3 = 5 events.
    AdNetworkKit::Get().Rewarded.OnAdLoaded.Raise({"dh-rewarded", Loaded(1)});
    Ready();
    EXPECT_EQ(firebase.size(), 5u);  // pooled until Firebase was ready
    AdNetworkKit::Get().Rewarded.OnAdLoaded.Raise({"dh-rewarded", Loaded(1)});
    AdNetworkKit::Get().AppOpen.OnAdLoadFailed.Raise({"dh-open", {1, "x", "y", {}}, {}});
    Steps(5);
    // Neither the second load nor the failure adds to the count, even after a few more steps.
    EXPECT_EQ(firebase.size(), 5u);
}

TEST_F(LoadReportsTest, EveryFormatIsReported) {
    UseFixturesWith({{"LNRemoteConfigSettings",
                      {{"CustomDefaultValues", {{{"name", "SendMaxLoadingEvents"}, {"value", "1"}}}}}}});
    Boot();
    Ready();
    auto& kit = AdNetworkKit::Get();
    for (auto* event : {&kit.Rewarded.OnAdLoaded, &kit.Interstitial.OnAdLoaded, &kit.AppOpen.OnAdLoaded,
                        &kit.Banner.OnAdLoaded, &kit.MRec.OnAdLoaded})
        event->Raise({"any-unit", Loaded(0)});
    for (auto* event : {&kit.Rewarded.OnAdLoadFailed, &kit.Interstitial.OnAdLoadFailed,
                        &kit.AppOpen.OnAdLoadFailed, &kit.Banner.OnAdLoadFailed, &kit.MRec.OnAdLoadFailed})
        event->Raise({"any-unit", {2, "m", "n", {}}, {}});
    // Five formats, each with one load and one failure, and two events for each of these since no
    // network is listed: 5 * 2 * 2 = 20.
    EXPECT_EQ(firebase.size(), 20u);
}

}  // namespace
}  // namespace Lumeno::Testing
