/*
 * Checks how in-game ad reports travel between a provider's own hub and the manager's hub, and how
 * a remote value decides which placement objects stay active. The hub tests boot the manager with
 * or without the test provider, then raise events on one hub and listen on both. The placement
 * tests build three objects and a component that refers to them, either before or after the kit's
 * first frame, and compare the active flags. Tests that boot more than once call NewRun in
 * between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/ads/LNIGAdsManager.h"
#include "kit/ads/LNInGameAds.h"
#include "kit/services/LNRemoteConfig.h"
#include "tests/kit/ads/AdsTestSupport.h"
#include "tests/kit/ads/HubTestProviders.h"

namespace Lumeno::Testing {
namespace {

using InGameAds::InGameAdsCallbacks;
using InGameAds::LNIGAdsManager;
using InGameAds::LNInGameAds;

class InGameAdsHubTest : public KitTest {
protected:
    void Boot(bool withProvider) {
        ModuleScene scene;
        scene.Add("LNIGAdsManager");
        if (withProvider) scene.Add<TestInGameAdsProvider>();
        scene.Instantiate(*world);
        Steps(1);
    }
    // Goes through the provider's singleton, so it is meant for use after Boot(true).
    static TestInGameAdsProvider& Provider() { return TestInGameAdsProvider::Instance(); }
};

TEST_F(InGameAdsHubTest, TheManagerCompletesWithAndWithoutProvider) {
    Boot(false);
    EXPECT_EQ(LNIGAdsManager::Instance().State(), Core::ModuleState::Succeeded);
    // Nothing has overridden the value in this test, so 0 is its default.
    EXPECT_EQ(RemoteConfig::LNRemoteConfig::GetIntValue(LNIGAdsManager::RC_INGAMEADS), 0);
    NewRun();
    Boot(true);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Succeeded);
    EXPECT_EQ(LNIGAdsManager::Instance().State(), Core::ModuleState::Succeeded);
}

// Holds pointers to members instead of bound calls, so one loop body can fire a report on the
// provider and pick the matching event on either hub, since both hubs share the InGameAdsCallbacks
// type.
struct ReportCase {
    const char* name;
    void (TestInGameAdsProvider::*report)();
    engine::Event<> InGameAdsCallbacks::*event;
    const char* eventId;  // empty: no analytics event
};

TEST_F(InGameAdsHubTest, ReportsAreRaisedOnTheProvidersHubOnly) {
    const ReportCase cases[] = {
        {"AdDisplayed", &TestInGameAdsProvider::AdDisplayed, &InGameAdsCallbacks::OnAdDisplayed, ""},
        {"AdLoaded", &TestInGameAdsProvider::AdLoaded, &InGameAdsCallbacks::OnAdLoaded, ""},
        {"AdRequestFailed", &TestInGameAdsProvider::AdRequestFailed, &InGameAdsCallbacks::OnAdRequestFailed,
         ""},
        {"AdCompleted", &TestInGameAdsProvider::AdCompleted, &InGameAdsCallbacks::OnAdCompleted, ""},
        {"AdImpressionValidated", &TestInGameAdsProvider::AdImpressionValidated,
         &InGameAdsCallbacks::OnAdImpressionValidated, "InGameAdImpression"},
        {"AdClicked", &TestInGameAdsProvider::AdClicked, &InGameAdsCallbacks::OnAdClicked, "InGameAdClicked"},
    };
    Boot(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the expected count of one event is not disturbed by
        // earlier cases.
        DesignEvents events;
        std::vector<std::string> heard;
        // Both hubs are listened to, and the exact comparison below requires that only the
        // provider's one was raised. The subscriptions are kept so they can be removed at the end
        // of the pass: the handlers refer to this pass's local list, which is gone afterwards.
        auto own = (Provider().Callbacks().*c.event).Subscribe([&] { heard.push_back("provider"); });
        auto manager = (LNInGameAds::Callbacks().*c.event).Subscribe([&] { heard.push_back("manager"); });
        (Provider().*c.report)();
        EXPECT_EQ(heard, std::vector<std::string>{"provider"});
        if (std::string(c.eventId).empty()) {
            EXPECT_TRUE(events.events.empty());
        } else {
            ASSERT_EQ(events.events.size(), 1u);
            EXPECT_EQ(events.events[0].eventId, c.eventId);
            ASSERT_EQ(events.events[0].customFields.size(), 1u);
            EXPECT_EQ(events.events[0].customFields[0].first, "module");
            EXPECT_EQ(std::get<std::string>(events.events[0].customFields[0].second),
                      "TestInGameAdsProvider");
        }
        (Provider().Callbacks().*c.event).Unsubscribe(own);
        (LNInGameAds::Callbacks().*c.event).Unsubscribe(manager);
    }
}

TEST_F(InGameAdsHubTest, AClickRaisedOnTheManagersHubMakesTheProviderSendItsClick) {
    Boot(true);
    DesignEvents events;
    int providerClicks = 0;
    Provider().Callbacks().OnAdClicked.Subscribe([&] { ++providerClicks; });
    // The opposite direction to the test above: an event on the manager's hub reaches the
    // provider, which then reports its own click. Exactly one event and one provider click show
    // that the report does not go round a second time.
    LNInGameAds::Callbacks().OnAdClicked.Raise();
    EXPECT_EQ(events.Ids(), std::vector<std::string>{"InGameAdClicked"});
    EXPECT_EQ(providerClicks, 1);
}

// Three placement objects under one component; the remote value is set before the first frame.
class PlacementTest : public KitTest {
protected:
    // With placementBeforeKit the component exists before the first frame and has to wait for the
    // remote value; otherwise it is created after that frame, when the value is already there.
    // Without a value the default stays in force.
    void Boot(bool placementBeforeKit, std::optional<int> value = std::nullopt, bool withAnzu = true) {
        if (placementBeforeKit) AddPlacement(withAnzu);
        ModuleScene().Add("LNIGAdsManager").Instantiate(*world);
        if (value) RemoteConfig::LNRemoteConfig::OverrideDefaultValue(LNIGAdsManager::RC_INGAMEADS, *value);
        Steps(1);
        if (!placementBeforeKit) AddPlacement(withAnzu);
    }
    // The component refers to the objects by their scene ids. Without Anzu the object 101 is still
    // created, but the component's field for it is null.
    void AddPlacement(bool withAnzu) {
        engine::testing::SceneBuilder scene;
        scene.Object(100, "Adverty").Object(101, "Anzu").Object(102, "Gadsme");
        scene.Object(103, "Placement")
            .With("LNIGAdPlacementWithRemoteConfig",
                  {{"advertyPlacement", 100},
                   {"anzuPlacement", withAnzu ? engine::Json(101) : engine::Json(nullptr)},
                   {"gadsmePlacement", 102}});
        auto roots = scene.Instantiate(*world, "placements");
        // Keeps the first three roots, in the order the objects were added, and leaves out the
        // fourth, which carries the component. Active() therefore lists Adverty, Anzu, Gadsme.
        _placements.assign(roots.begin(), roots.begin() + 3);
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& placement : _placements) active.push_back(placement->activeSelf());
        return active;
    }

private:
    std::vector<engine::Handle<engine::GameObject>> _placements;
};

TEST_F(PlacementTest, TheRemoteValueShowsOnePlacementOrNone) {
    struct Case {
        std::optional<int> value;
        std::vector<bool> active;
    };
    // Without an override the default 0 hides all three. 1, 2 and 3 each leave one object active,
    // in field order, while the two values outside that range, 4 and -1, leave all of them active.
    const Case cases[] = {
        {std::nullopt, {false, false, false}},
        {1, {true, false, false}},
        {2, {false, true, false}},
        {3, {false, false, true}},
        {4, {true, true, true}},
        {-1, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or(0));
        Boot(true, c.value);
        EXPECT_EQ(Active(), c.active);
        NewRun();
    }
}

TEST_F(PlacementTest, AComponentMadeAfterRemoteConfigurationDecidesAtOnce) {
    // No frame is stepped after the component is created, so the choice has to be made while it is
    // being instantiated.
    Boot(false, 3);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
}

TEST_F(PlacementTest, AnEmptyPlacementIsSkipped) {
    // Value 2 selects the very placement whose field is null. The other two must still be hidden;
    // the Anzu object is out of the component's reach and simply keeps the state it was created
    // in.
    Boot(true, 2, false);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace Lumeno::Testing
