// The kit's mediation objects in a scene made in code, over the ad network
// stand-in, and a record of what the mediation hubs raise.
#pragma once

#include <string>
#include <vector>

#include "kit/ads/LNMax.h"
#include "kit/ads/LNMediation.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalytics.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {

using clientkits::AdNetworkKit;
using clientkits::AdUnitBehaviour;
using Mediation::LNMax;
using Mediation::LNMediation;
using Mediation::LNMediationManager;
using Mediation::MediationAdInfo;
using Mediation::MediationCallbacks;

// The names of the notifications raised on one hub, in order.
class HubRecorder {
public:
    // The subscriptions are not kept, so nothing here removes them: out must outlive the last
    // notification raised on the hub. Two recorders may share one vector, which then shows the
    // order in which their hubs spoke.
    explicit HubRecorder(MediationCallbacks& hub, std::string label, std::vector<std::string>& out) {
        // The helper borrows the constructor's arguments, but the handler it subscribes outlives
        // the constructor and so holds its own copies of label and name. A line reads like
        // "manager AppOpenDisplayFailed default": label, name, placement.
        auto add = [&](MediationCallbacks::InfoEvent& event, std::string name) {
            event.Subscribe([&out, label, name](const MediationAdInfo& info) {
                out.push_back(label + " " + name + " " + info.Placement());
            });
        };
        add(hub.OnInterstitialAdLoaded, "InterLoaded");
        add(hub.OnInterstitialAdDisplayed, "InterDisplayed");
        add(hub.OnInterstitialClosed, "InterClosed");
        add(hub.OnInterstitialAdFailedToDisplay, "InterDisplayFailed");
        add(hub.OnRewardedAdLoaded, "RewardedLoaded");
        add(hub.OnRewardedAdDisplayed, "RewardedDisplayed");
        add(hub.OnRewardedAdClosed, "RewardedClosed");
        add(hub.OnRewardedAdRewardReceived, "Reward");
        add(hub.OnRewardedAdFailedToDisplay, "RewardedDisplayFailed");
        add(hub.OnAppOpenAdLoaded, "AppOpenLoaded");
        add(hub.OnAppOpenDisplayed, "AppOpenDisplayed");
        add(hub.OnAppOpenAdClosed, "AppOpenClosed");
        add(hub.OnAppOpenAdFailedToDisplay, "AppOpenDisplayFailed");
        add(hub.OnBannerAdLoaded, "BannerLoaded");
        add(hub.OnBannerAdClicked, "BannerClicked");
        add(hub.OnMrecAdLoaded, "MrecLoaded");
        add(hub.OnMrecAdDisplayed, "MrecDisplayed");
        add(hub.OnMrecAdClosed, "MrecClosed");
        add(hub.OnMrecAdClicked, "MrecClicked");
        // Impressions carry their unit id beside the ad info, so these lines have four parts:
        // label, name, unit id and placement.
        auto impression = [&](MediationCallbacks::ImpressionEvent& event, std::string name) {
            event.Subscribe([&out, label, name](const Mediation::ImpressionArgs& a) {
                out.push_back(label + " " + name + " " + a.unitId + " " + a.info.Placement());
            });
        };
        impression(hub.OnAppOpenAdImpression, "AppOpenImpression");
        impression(hub.OnBannerAdImpression, "BannerImpression");
        impression(hub.OnMrecAdImpression, "MrecImpression");
        // The load failures are raised without ad info, so their lines end after the name and
        // cannot tell which placement was meant.
        hub.OnBannerAdFailedToLoad.Subscribe([&out, label] { out.push_back(label + " BannerLoadFailed"); });
        hub.OnMrecAdFailedToLoad.Subscribe([&out, label] { out.push_back(label + " MrecLoadFailed"); });
        hub.OnInterstitialAdFailedToLoad.Subscribe(
            [&out, label] { out.push_back(label + " InterLoadFailed"); });
        hub.OnRewardedAdFailedToLoad.Subscribe(
            [&out, label] { out.push_back(label + " RewardedLoadFailed"); });
    }
};

// The design events with fields sent through the analytics facade, in order.
class DesignEvents {
public:
    // Recording begins at construction, so an instance made before the kit starts also hears the
    // start-up events, and one made later hears just what follows.
    DesignEvents() {
        _subscription = Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Subscribe(
            [this](const Analytics::DesignEventDictioArgs& e) { events.push_back(e); });
    }
    // The handler holds this, so it must be gone before the object is; the facade's hub may raise
    // again afterwards.
    ~DesignEvents() {
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Unsubscribe(_subscription);
    }
    // A copy would carry the same subscription and remove it when destroyed, while the handler
    // went on pointing at the first object.
    DesignEvents(const DesignEvents&) = delete;
    DesignEvents& operator=(const DesignEvents&) = delete;

    std::vector<std::string> Ids() const { return EventIds(events); }
    std::vector<Analytics::DesignEventDictioArgs> events;

private:
    engine::Subscription _subscription;
};

// The ad events sent through the analytics facade, as "Action Format network placement".
class AdEvents {
public:
    AdEvents() {
        _subscription = Analytics::LNAnalytics::Callbacks().OnSendAdEvent.Subscribe(
            [this](const Analytics::AdEventArgs& e) {
                // The leading std::string makes the whole chain of + a string concatenation,
                // whatever text type NameOf returns.
                events.push_back(std::string(Analytics::NameOf(e.action)) + " " +
                                 std::string(Analytics::NameOf(e.type)) + " " + e.adSdkName + " " +
                                 e.adPlacement);
            });
    }
    // As with the design events, the handler points at this object and has to be removed before
    // the object goes.
    ~AdEvents() { Analytics::LNAnalytics::Callbacks().OnSendAdEvent.Unsubscribe(_subscription); }
    AdEvents(const AdEvents&) = delete;
    AdEvents& operator=(const AdEvents&) = delete;

    // The events whose text starts with `prefix`.
    std::vector<std::string> Starting(const std::string& prefix) const {
        // Matches keep the order in which they were sent. The text begins with action and format,
        // so "FailedShow AppOpen" finds such failures for any network and placement, and an empty
        // prefix returns everything.
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.starts_with(prefix)) found.push_back(e);
        return found;
    }
    std::vector<std::string> events;

private:
    engine::Subscription _subscription;
};

class AdsTest : public KitTest {
protected:
    // These ids tie the settings to the scripted behaviour: a test passes the same constant to
    // Script that UseEveryFormat writes into the settings. The two rewarded ids are not among the
    // settings written there.
    static constexpr const char* kInter = "inter-main";
    static constexpr const char* kRewarded = "rewarded-main";
    static constexpr const char* kRewardedExtra = "rewarded-extra";
    static constexpr const char* kBanner = "banner-main";
    static constexpr const char* kAppOpen = "appopen-main";
    static constexpr const char* kMrec = "mrec-main";

    // The root, remote configuration (which stands for consent here), the mediation manager and the
    // network module, all waking together.
    // The fixture's settings with a unit of every format: one interstitial, banner, app-open and MREC unit.
    void UseEveryFormat(engine::Json remoteDefaults = engine::Json::array()) {
        // The tests call this before StartKit, so the settings are in place when the modules wake.
        // Without an argument the remote defaults are an empty list, and the kit's own defaults
        // apply.
        UseFixturesWith({{"LNApplovinMaxSettings",
                          {{"sdkKey", "test-sdk-key"},
                           {"androidInterstitialAdUnitId", kInter},
                           {"androidBannerAdUnitId", kBanner},
                           {"androidAppOpenAdUnitId", kAppOpen},
                           {"androidMrecAdUnitId", kMrec}}},
                         {"LNRemoteConfigSettings", {{"CustomDefaultValues", std::move(remoteDefaults)}}}});
    }
    void StartKit() { ModuleScene().Add("LNMediationManager").Add("LNMax").Instantiate(*world); }
    // Adding one half rounds to the nearest whole frame. A quotient of 59.99, from float error,
    // gives 60 steps where plain truncation would give 59. This holds for durations of zero or
    // more.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }
    static AdNetworkKit& Kit() { return AdNetworkKit::Get(); }
    // The unit id is filled in here, so callers name just the behaviour they change, as in
    // {.showSeconds = 1.0f}.
    static void Script(std::string unitId, AdUnitBehaviour behaviour) {
        behaviour.unitId = std::move(unitId);
        Kit().Script(std::move(behaviour));
    }
    // The mediation hub speaks for the kit as a whole and NetworkHub for the network module
    // beneath it. A test that records both can check that a notification passes from one to the
    // other.
    static MediationCallbacks& Hub() { return LNMediation::Callbacks(); }
    static MediationCallbacks& NetworkHub() { return LNMax::Instance().Callbacks(); }
};

}  // namespace Lumeno::Testing
