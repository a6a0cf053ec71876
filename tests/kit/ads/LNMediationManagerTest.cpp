/*
 * Drives the mediation manager singleton with hand-built ad units and hub events, checking how
 * units are ranked and queried, when the interstitial clock runs, how app-open conditions combine
 * and how a show request ends when nothing serves it. The fake units sit on a test's stack while
 * the manager holds pointers to them in AllAdUnits, so a test that adds units empties that list
 * before it returns. The hub tests work the other way round: they subscribe or raise on the hub
 * and read what came through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Mediation::AdResultCallback;
using Mediation::IMediationAdUnit;
using Mediation::MediationAdType;

// A unit the test answers for.
class FakeUnit final : public IMediationAdUnit {
public:
    // In ready(ready) the outer name is the field and the inner one the parameter. Fields are
    // initialized in the order they are declared, id, type, ready, which this list follows.
    FakeUnit(std::string id, MediationAdType type, bool ready = false)
        : _id(std::move(id)), _type(type), ready(ready) {}
    const std::string& AdUnitId() const override { return _id; }
    void SetAdUnitId(std::string id) override { _id = std::move(id); }
    MediationAdType adType() const override { return _type; }
    void InitializeCallbacks() override {}
    void Load() override {}
    void Show(const std::string&, AdResultCallback) override {}
    void Hide() override {}
    bool IsReady() const override { return ready; }
    bool IsShowing() const override { return showing; }

private:
    std::string _id;
    MediationAdType _type;

public:
    // Tests write these two fields directly. IsReady and IsShowing read them on each call, so a
    // change counts from the next query on.
    bool ready;
    bool showing = false;
};

using LNMediationManagerTest = AdsTest;

TEST_F(LNMediationManagerTest, UnitsSortAppOpenFirstThenBannersAndKeepTheirOrderWithinARank) {
    LNMediationManager& manager = LNMediationManager::Instance();
    FakeUnit inter("i1", MediationAdType::Interstitial), banner1("b1", MediationAdType::Banner),
        rewarded("r1", MediationAdType::Rewarded), banner2("b2", MediationAdType::Banner),
        open1("o1", MediationAdType::AppOpen), open2("o2", MediationAdType::AppOpen),
        mrec("m1", MediationAdType::MREC);
    // The formats are mixed on purpose of the check: an order kept as added would start with i1
    // and fail below.
    for (IMediationAdUnit* unit :
         std::vector<IMediationAdUnit*>{&inter, &banner1, &rewarded, &banner2, &open1, &open2, &mrec})
        manager.AddAdUnit(*unit);

    std::vector<std::string> order;
    for (auto* unit : manager.AllAdUnits) order.push_back(unit->AdUnitId());
    // The app-open units, added fifth and sixth, move ahead of the banners added second and
    // fourth. Within each pair the earlier one stays first, and i1, r1 and m1 follow in the order
    // they were added.
    EXPECT_EQ(order, (std::vector<std::string>{"o1", "o2", "b1", "b2", "i1", "r1", "m1"}));
    // The units die with this scope, so the manager must not keep their pointers any longer.
    manager.AllAdUnits.clear();
}

TEST_F(LNMediationManagerTest, ReadinessAndShowingAskOnlyUnitsOfTheFormat) {
    LNMediationManager& manager = LNMediationManager::Instance();
    // With no unit of the format at all the answer is a plain false.
    EXPECT_FALSE(manager.IsAdReady(MediationAdType::Rewarded));
    FakeUnit inter("i1", MediationAdType::Interstitial, true), r1("r1", MediationAdType::Rewarded),
        r2("r2", MediationAdType::Rewarded, true);
    manager.AddAdUnit(inter);
    manager.AddAdUnit(r1);
    // The interstitial is ready but of another format, and r1 is of the right format but not
    // ready.
    EXPECT_FALSE(manager.IsAdReady(MediationAdType::Rewarded));
    manager.AddAdUnit(r2);
    // One ready unit is enough: r1 is still not ready here.
    EXPECT_TRUE(manager.IsAdReady(MediationAdType::Rewarded));
    inter.showing = true;
    EXPECT_TRUE(manager.IsAdShowing(MediationAdType::Interstitial));
    EXPECT_FALSE(manager.IsAdShowing(MediationAdType::Rewarded));
    manager.AllAdUnits.clear();
}

TEST_F(LNMediationManagerTest, TheInterstitialClockStaysUnsetUntilADisplayThenCountsScaledTime) {
    LNMediationManager& manager = LNMediationManager::Instance();
    Seconds(1.0f);
    // -1 means no interstitial has been displayed yet, so the second that has just passed is not
    // counted.
    EXPECT_EQ(LNMediation::TimeSinceLastInterstitial(), -1.0f);
    Hub().OnInterstitialAdDisplayed.Raise(MediationAdInfo());
    Seconds(2.0f);
    EXPECT_NEAR(manager.TimeSinceLastInterstitial(), 2.0f, 0.05f);
    // At scale 0 the next two seconds add nothing, so the clock still reads about 2 and not 4.
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_NEAR(manager.TimeSinceLastInterstitial(), 2.0f, 0.05f);
    engine::Time::SetTimeScale(1.0f);
    Hub().OnInterstitialAdDisplayed.Raise(MediationAdInfo());
    // A further display restarts the clock. No time passes between the raise and this read, which
    // is why the comparison can be exact.
    EXPECT_EQ(manager.TimeSinceLastInterstitial(), 0.0f);
}

TEST_F(LNMediationManagerTest, AppOpenConditionsAreAllAskedAndMustAllPass) {
    LNMediationManager& manager = LNMediationManager::Instance();
    // With no condition registered the match succeeds.
    EXPECT_TRUE(manager.MatchAppOpenCondition());
    int asked = 0;
    // Each condition copies its answer, since the loop variable is gone when it runs, but shares
    // the one counter by reference.
    for (bool answer : {true, false, true})
        manager.AddAppOpenCondition([&asked, answer] {
            ++asked;
            return answer;
        });
    EXPECT_FALSE(manager.MatchAppOpenCondition());
    // The second condition already says no, yet the third is still asked. Stopping at the first
    // refusal would leave the count at 2.
    EXPECT_EQ(asked, 3);
}

TEST_F(LNMediationManagerTest, SharedListsInitializeAdsAndClearFollowTheHubsContract) {
    MediationCallbacks& hub = Hub();
    std::vector<std::string> seen;
    // The listeners subscribe under one name and the raises below use another, OnBannerAdLoaded
    // and OnAppOpenAdClosed, so each pair of names has to lead to the same list.
    hub.OnBannerAdDisplayed.Subscribe([&](const MediationAdInfo&) { seen.push_back("banner displayed"); });
    hub.OnAppOpenClosed.Subscribe([&](const MediationAdInfo&) { seen.push_back("app-open closed"); });
    hub.InitializeAds.Set([&] { seen.push_back("first"); });
    // Set replaces the handler instead of adding one, so Invoke runs "second" alone.
    hub.InitializeAds.Set([&] { seen.push_back("second"); });

    hub.OnBannerAdLoaded.Raise(MediationAdInfo());
    hub.OnAppOpenAdClosed.Raise(MediationAdInfo());
    hub.InitializeAds.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"banner displayed", "app-open closed", "second"}));

    hub.Clear();
    hub.OnBannerAdLoaded.Raise(MediationAdInfo());
    // Invoke returns false once Clear has removed the handler. The size of 3 below shows that the
    // banner listener is gone too.
    EXPECT_FALSE(hub.InitializeAds.Invoke());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LNMediationManagerTest, ARequestNobodyServesFailsAtOnceInsteadOfBeingDropped) {
    LNMediationManager::Instance();
    std::vector<bool> results;
    LNMediation::ShowInterstitial("default", [&](bool ok) { results.push_back(ok); });
    LNMediation::ShowRewarded([&](bool ok) { results.push_back(ok); }, "SkipLevel");
    LNMediation::ShowInterstitial();  // no callback: nothing to tell, nothing breaks
    // No time is advanced after the requests, so both callbacks must have been given false inside
    // the calls themselves.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(LNMediationManagerTest, ARewardedRequestWithoutPlacementCarriesDefault) {
    LNMediationManager::Instance();
    std::string placement;
    Hub().ShowRewarded.Subscribe([&](const Mediation::ShowRequest& r) { placement = r.placementName; });
    // The empty braces are the result callback. The placement argument is left out, and the
    // request then carries "default".
    LNMediation::ShowRewarded({});
    EXPECT_EQ(placement, "default");
}

}  // namespace
}  // namespace Lumeno::Testing
