/*
 * Checks that the static LNAnalytics calls pass their arguments on as events of one shared
 * callback hub, and which subscriptions a Clear removes. The tests subscribe lambdas to the hub,
 * make the static calls and look at what the lambdas stored straight afterwards. No frame is
 * stepped in between, so delivery has to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalytics.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using namespace Analytics;

// The hub is the analytics manager's, made on first use in the running engine.
class LNAnalyticsTest : public ::testing::Test {
protected:
    engine::testing::LogCatcher log;
    engine::Engine world;
    // Has to stay below world: members are built in declaration order, and fetching the hub needs
    // the engine to be running already.
    AnalyticsCallbacks& hub = LNAnalytics::Callbacks();
};

TEST_F(LNAnalyticsTest, EventIdJoinsItsPartsWithTheSeparator) {
    EXPECT_EQ(LNAnalytics::CreateEventId({}), "");
    EXPECT_EQ(LNAnalytics::CreateEventId({"Level"}), "Level");
    EXPECT_EQ(LNAnalytics::CreateEventId({"InitialisationComplete", "Ads", "x1"}),
              "InitialisationComplete:Ads:x1");
    // An empty part still counts as a part, so its separator is written and the result starts with
    // a colon.
    EXPECT_EQ(LNAnalytics::CreateEventId({"", "b"}), ":b");
}

TEST_F(LNAnalyticsTest, EachCallIsRaisedOnTheHubWithItsArguments) {
    std::vector<std::string> seen;
    hub.OnSendProgressionEvent.Subscribe([&](const ProgressionEventArgs& e) {
        seen.push_back("progression " + std::to_string(static_cast<int>(e.status)) + " " + e.level + " " +
                       e.subLevel + " " + std::to_string(e.score));
    });
    hub.OnSendDesignEventSimple.Subscribe([&](const DesignEventSimpleArgs& e) {
        seen.push_back("simple " + e.eventId + " " + std::to_string(e.value));
    });
    hub.OnSendDesignEventDictio.Subscribe([&](const DesignEventDictioArgs& e) {
        seen.push_back("fields " + e.eventId + " " + e.customFields.at(0).first + " " +
                       std::get<std::string>(e.customFields.at(0).second));
    });
    hub.OnSendAdEvent.Subscribe([&](const AdEventArgs& e) {
        seen.push_back("ad " + std::to_string(static_cast<int>(e.action)) + " " +
                       std::to_string(static_cast<int>(e.type)) + " " + e.adSdkName + " " + e.adPlacement);
    });

    LNAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "7", "main", -1);
    LNAnalytics::NewDesignEvent("Popup:Shown", 2.0f);
    LNAnalytics::NewDesignEvent("Consent", {{"answer", std::string("yes")}}, 0.0f);
    LNAnalytics::NewAdEvent(AdAction::Impression, AdType::RewardedVideo, "max", "SkipLevel");

    // One vector for all four lambdas checks the order as well as the content. The enums show as
    // their numbers, and std::to_string writes a float with six decimals, hence 2.000000.
    EXPECT_EQ(seen, (std::vector<std::string>{"progression 2 7 main -1", "simple Popup:Shown 2.000000",
                                              "fields Consent answer yes", "ad 9 5 max SkipLevel"}));
}

TEST_F(LNAnalyticsTest, ClearDropsTheSendEventsAndTheModuleEvents) {
    int calls = 0;
    hub.OnSendDesignEventSimple.Subscribe([&](const DesignEventSimpleArgs&) { ++calls; });
    hub.OnInitialized.Subscribe([&](bool) { ++calls; });
    hub.OnEventReceived.Subscribe([&](const EventReceivedArgs&) { ++calls; });
    hub.Clear();
    LNAnalytics::NewDesignEvent("x", 0.0f);
    hub.OnInitialized.Raise(true);
    EXPECT_EQ(calls, 0);
    // Clear leaves OnEventReceived subscribed, unlike the two hub events above. Its lambda counts
    // too, so a zero also shows that nothing raised it here.
    EXPECT_TRUE(hub.OnEventReceived.HasSubscribers());
}

}  // namespace
}  // namespace Lumeno::Testing
