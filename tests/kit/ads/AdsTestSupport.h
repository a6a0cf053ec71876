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

// The names of the interstitial and rewarded notifications raised on one hub, in order.
class HubRecorder {
public:
    explicit HubRecorder(MediationCallbacks& hub, std::string label, std::vector<std::string>& out) {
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
        hub.OnInterstitialAdFailedToLoad.Subscribe(
            [&out, label] { out.push_back(label + " InterLoadFailed"); });
        hub.OnRewardedAdFailedToLoad.Subscribe(
            [&out, label] { out.push_back(label + " RewardedLoadFailed"); });
    }
};

// The design events with fields sent through the analytics facade, in order.
class DesignEvents {
public:
    DesignEvents() {
        _subscription = Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Subscribe(
            [this](const Analytics::DesignEventDictioArgs& e) { events.push_back(e); });
    }
    ~DesignEvents() {
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Unsubscribe(_subscription);
    }
    DesignEvents(const DesignEvents&) = delete;
    DesignEvents& operator=(const DesignEvents&) = delete;

    std::vector<std::string> Ids() const { return EventIds(events); }
    std::vector<Analytics::DesignEventDictioArgs> events;

private:
    engine::Subscription _subscription;
};

class AdsTest : public KitTest {
protected:
    static constexpr const char* kInter = "inter-main";
    static constexpr const char* kRewarded = "rewarded-main";
    static constexpr const char* kRewardedExtra = "rewarded-extra";

    // The root, remote configuration (which stands for consent here), the mediation manager and the
    // network module, all waking together.
    void StartKit() {
        ModuleScene().Add("LNMediationManager").Add("LNMax").Instantiate(*world);
    }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }
    static AdNetworkKit& Kit() { return AdNetworkKit::Get(); }
    static void Script(std::string unitId, AdUnitBehaviour behaviour) {
        behaviour.unitId = std::move(unitId);
        Kit().Script(std::move(behaviour));
    }
    static MediationCallbacks& Hub() { return LNMediation::Callbacks(); }
    static MediationCallbacks& NetworkHub() { return LNMax::Instance().Callbacks(); }
};

}  // namespace Lumeno::Testing
