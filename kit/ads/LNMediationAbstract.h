// The base of an ad network module, the mediation manager's child: it answers
// the manager's show and hide requests, starts when the manager starts its
// children, starts loading once consent is settled and the module has
// started, picks the unit that serves a show, and relays cross-promotion
// impressions. T is the concrete module.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/ads/AdsConsent.h"
#include "kit/ads/IMediationNetwork.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/core/LNModuleChild.h"

namespace Lumeno::Mediation {

template <class T>
class LNMediationAbstract : public Core::LNModuleChild<T, MediationCallbacks>, public IMediationNetwork {
    using Base = Core::LNModuleChild<T, MediationCallbacks>;

public:
    // Every unit of the module by its id, in the order they were added.
    std::vector<std::pair<std::string, IMediationAdUnit*>> LNMediationAds;

    // An ad unit knows its module just as an IMediationNetwork, so these overrides are how it
    // reaches this module's own hub and log instead of the manager's.
    MediationCallbacks& NetworkCallbacks() override { return this->Callbacks(); }
    void NetworkLog(std::string_view message) const override { this->Log(message); }
    void NetworkLogWarning(std::string_view message) const override { this->LogWarning(message); }
    void NetworkLogError(std::string_view message) const override { this->LogError(message); }

    // Loading starts at the later of consent's completion and this module's successful start, once.
    void InitializeAds() {
        // Several events lead here, so the flag keeps a second arrival from loading twice. It is
        // set before the slot is invoked, so a call made from inside LoadAds() also returns at
        // once.
        if (_adsLoadStarted) return;
        if (this->IsInitialized()) {
            _adsLoadStarted = true;
            this->Callbacks().InitializeAds.Invoke();
            return;
        }
        // Consent came before the module's start. This flag lets the OnInitialized handler in
        // InitializeCallbacks() resume when the module does start, and _waitsForManager keeps
        // repeated calls from subscribing to the manager again.
        _consentSettled = true;
        if (_waitsForManager) return;
        _waitsForManager = true;
        Manager().Callbacks().OnInitialized.Subscribe(*this, [this](bool) { InitializeAds(); });
    }

    // The requested unit, else the first ready unit of the format, else the requested one even when not
    // ready. With none at all the show fails at once.
    void ShowAd(MediationAdType type, const std::string& adUnit, const std::string& placementName,
                AdResultCallback callback) {
        IMediationAdUnit* chosen = nullptr;
        // The first pass asks for an exact match of format and id and ignores readiness. If
        // rewarded unit A is requested but not ready while rewarded unit B is, the second pass
        // replaces A with B. If B is not ready either, A stays chosen and its own Show() deals
        // with the missing ad.
        for (IMediationAdUnit* unit : Manager().AllAdUnits) {
            if (isRequestedAd(*unit, type, adUnit)) {
                chosen = unit;
                break;
            }
        }
        if (!chosen || !chosen->IsReady()) {
            for (IMediationAdUnit* unit : Manager().AllAdUnits) {
                if (isAvailableAdOfSameType(*unit, type)) {
                    chosen = unit;
                    break;
                }
            }
        }
        if (!chosen) {
            this->LogWarning("No " + std::string(ToString(type)) + " unit to show at '" + placementName +
                             "'");
            // No unit takes over the request here, so the caller has to be answered on the spot.
            // An empty callback is allowed.
            if (callback) callback(false);
            return;
        }
        chosen->Show(placementName, std::move(callback));
    }

    void CrosspromoImpressionValidated(const std::string& adType, const MediationAdInfo& info) {
        this->Log("Cross-promotion impression validated");
        const CrosspromoImpressionArgs args{adType, info};
        // The module's listeners hear the impression before the manager's, the same order in which
        // ad units raise their events on both hubs.
        this->Callbacks().OnCrosspromoAdImpression.Raise(args);
        Manager().Callbacks().OnCrosspromoAdImpression.Raise(args);
    }

    static bool isRequestedAd(const IMediationAdUnit& unit, MediationAdType type, const std::string& adUnit) {
        return unit.adType() == type && unit.AdUnitId() == adUnit;
    }
    static bool isAvailableAdOfSameType(const IMediationAdUnit& unit, MediationAdType type) {
        return unit.adType() == type && unit.IsReady();
    }

protected:
    // The manager's general and "specific" show events both end in the same method per format, so
    // an override learns what was asked for from the request alone.
    virtual void HideMrecAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void ShowRewardedAd(const ShowRequest& request) = 0;
    virtual void ShowAppOpenAd(const ShowRequest& request) = 0;
    virtual void ShowMrecAd(const ShowRequest& request) = 0;
    virtual void ShowInterstitialAd(const ShowRequest& request) = 0;
    virtual void ShowBannerAd(const BannerRequest& request) = 0;
    virtual void LoadAds() = 0;

    Core::ILNModuleParent* Parent() const override { return &Manager(); }

    void InitializeCallbacks() override {
        // InitializeAds() reaches LoadAds() through this slot, so the slot is filled before the
        // subscriptions below that can lead there.
        this->Callbacks().InitializeAds.Set([this] { LoadAds(); });
        // The bool is ignored: consent that completed with either value counts as settled and lets
        // loading begin.
        _consentSubscription =
            AdsConsent::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { InitializeAds(); });
        // A start that the watchdog failed can still succeed later; loading then begins if consent is in.
        this->Callbacks().OnInitialized.Subscribe(*this, [this](bool success) {
            // _consentSettled is true here if consent completed before this start. If consent
            // comes later, its own handler finds the module initialized and starts the loading. A
            // failed start loads nothing.
            if (success && _consentSettled) InitializeAds();
        });
        MediationCallbacks& hub = Manager().Callbacks();
        // This assignment replaces the whole list, so the HideBanner and HideMrec entries have to
        // be appended after it. Each entry pairs the event with its subscription because
        // Unsubscribe() is called on the event itself. A new manager event belongs in one of these
        // lists, or ClearInitialization() will not release it.
        _subscriptions = {
            {&hub.Initialization, hub.Initialization.Subscribe(*this, [this] { this->Initialize(); })},
        };
        hub.InitializeAds.Set([this] { LoadAds(); });
        _bannerSubscriptions = {
            {&hub.ShowBanner,
             hub.ShowBanner.Subscribe(*this, [this](const BannerRequest& r) { ShowBannerAd(r); })},
            {&hub.ShowSpecificBanner,
             hub.ShowSpecificBanner.Subscribe(*this, [this](const BannerRequest& r) { ShowBannerAd(r); })},
        };
        _subscriptions.push_back(
            {&hub.HideBanner, hub.HideBanner.Subscribe(*this, [this] { HideBannerAd(); })});
        _showSubscriptions = {
            {&hub.ShowInterstitial, Bind(hub.ShowInterstitial, &LNMediationAbstract::ShowInterstitialAd)},
            {&hub.ShowSpecificInterstitial,
             Bind(hub.ShowSpecificInterstitial, &LNMediationAbstract::ShowInterstitialAd)},
            {&hub.ShowRewarded, Bind(hub.ShowRewarded, &LNMediationAbstract::ShowRewardedAd)},
            {&hub.ShowSpecificRewarded, Bind(hub.ShowSpecificRewarded, &LNMediationAbstract::ShowRewardedAd)},
            {&hub.ShowAppOpen, Bind(hub.ShowAppOpen, &LNMediationAbstract::ShowAppOpenAd)},
            {&hub.ShowSpecificAppOpen, Bind(hub.ShowSpecificAppOpen, &LNMediationAbstract::ShowAppOpenAd)},
            {&hub.ShowMrec, Bind(hub.ShowMrec, &LNMediationAbstract::ShowMrecAd)},
            {&hub.ShowSpecificMrec, Bind(hub.ShowSpecificMrec, &LNMediationAbstract::ShowMrecAd)},
        };
        _subscriptions.push_back({&hub.HideMrec, hub.HideMrec.Subscribe(*this, [this] { HideMrecAd(); })});
    }

    void ClearInitialization() override {
        AdsConsent::Callbacks().OnInitialized.Unsubscribe(_consentSubscription);
        MediationCallbacks& hub = Manager().Callbacks();
        hub.InitializeAds.Clear();
        // The three lists differ in the argument type of their events, which is why they cannot
        // share one loop. They are emptied afterwards, so a second call finds nothing left to
        // unsubscribe.
        for (auto& [event, s] : _subscriptions) event->Unsubscribe(s);
        for (auto& [event, s] : _bannerSubscriptions) event->Unsubscribe(s);
        for (auto& [event, s] : _showSubscriptions) event->Unsubscribe(s);
        _subscriptions.clear();
        _bannerSubscriptions.clear();
        _showSubscriptions.clear();
    }

    static LNMediationManager& Manager() { return LNMediationManager::Instance(); }

private:
    using ShowEvent = engine::Event<const ShowRequest&>;

    // Calling through the member pointer still dispatches virtually, so naming the pure virtual
    // method of this class runs the override in T.
    engine::Subscription Bind(ShowEvent& event, void (LNMediationAbstract::*show)(const ShowRequest&)) {
        return event.Subscribe(*this, [this, show](const ShowRequest& r) { (this->*show)(r); });
    }

    engine::Subscription _consentSubscription;
    std::vector<std::pair<engine::Event<>*, engine::Subscription>> _subscriptions;
    std::vector<std::pair<engine::Event<const BannerRequest&>*, engine::Subscription>> _bannerSubscriptions;
    std::vector<std::pair<ShowEvent*, engine::Subscription>> _showSubscriptions;
    // These flags make the order of events irrelevant. With consent first, _consentSettled and
    // _waitsForManager become true and nothing loads; the module's successful start then calls
    // InitializeAds() again, which sets _adsLoadStarted. With the module first, consent goes
    // straight to the loading branch and the first two flags stay false.
    bool _consentSettled = false;
    bool _waitsForManager = false;
    bool _adsLoadStarted = false;
};

}  // namespace Lumeno::Mediation
