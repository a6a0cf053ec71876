/*
 * Moves a banner through loading, showing and hiding with three flags: an ad is loaded, a show has
 * been asked for, the banner is on screen. A show with nothing loaded leaves the asked flag set
 * and subscribes ShowOnceLoaded to the manager hub's load event. That load runs ShowImpl again,
 * which now finds an ad and puts it up. The loaded flag must therefore be set before the load
 * event is raised.
 */
#include "kit/ads/LNMediationAdBannerAbstract.h"

#include "kit/core/LumenoSDK.h"

namespace Lumeno::Mediation {

const LNMediationAdFormatAbstract::FormatEvents& LNMediationAdBannerAbstract::Events() const {
    using M = MediationCallbacks;
    // Displays and closes are reported to analytics only; the hub's displayed event is its loaded one.
    static const FormatEvents events{Analytics::AdType::Banner,
                                     &M::OnBannerAdLoaded,
                                     &M::OnBannerAdFailedToLoad,
                                     nullptr,
                                     nullptr,
                                     &M::OnBannerAdClicked,
                                     nullptr,
                                     &M::OnBannerAdImpression};
    return events;
}

bool LNMediationAdBannerAbstract::IsReady() const {
    return !Core::LumenoSDK::IsNoAds() && _isBannerLoaded;
}

void LNMediationAdBannerAbstract::WaitForLoad() {
    // Dropping the old subscription first leaves one at most, even when LoadImpl and ShowImpl both
    // ask to wait for the same load.
    StopWaitingForLoad();
    ManagerCallbacks().OnBannerAdLoaded.Subscribe(this, &LNMediationAdBannerAbstract::ShowOnceLoaded);
}

void LNMediationAdBannerAbstract::StopWaitingForLoad() {
    ManagerCallbacks().OnBannerAdLoaded.Unsubscribe(this, &LNMediationAdBannerAbstract::ShowOnceLoaded);
}

void LNMediationAdBannerAbstract::LoadImpl() {
    if (IsShowRequested()) {
        MediationInstance().NetworkLog("The banner shows once it has loaded");
        WaitForLoad();
    } else {
        StopWaitingForLoad();
    }
    LoadAd();
}

void LNMediationAdBannerAbstract::ShowImpl() {
    if (_isBannerShowing) MediationInstance().NetworkLog("The banner is already on screen");
    if (_showBannerAsked) MediationInstance().NetworkLog("The banner was already asked for");
    if (_isBannerShowing || _showBannerAsked) return;
    _showBannerAsked = true;
    // With no ad loaded this stays false while the asked flag is true. That pair is the waiting
    // state, and hiding in it raises no closed event.
    _isBannerShowing = _isBannerLoaded;
    if (!_isBannerLoaded) {
        MediationInstance().NetworkLog("The banner shows once it has loaded");
        WaitForLoad();
        return;
    }
    // A show that waited for the load reports the ad that came, under the placement asked for.
    const std::string placement = _showingAdInfo.Placement();
    _showingAdInfo = _loadedAdInfo;
    _showingAdInfo.SetPlacement(placement);
    ShowAd();
    TriggerDisplayedEvent(_showingAdInfo);
    StopWaitingForLoad();
}

void LNMediationAdBannerAbstract::ShowOnceLoaded(const MediationAdInfo&) {
    // The waiting show left this flag set, and ShowImpl would return early on it. If the load was
    // another unit's, _isBannerLoaded is still false and ShowImpl goes back to waiting.
    _showBannerAsked = false;
    ShowImpl();
}

void LNMediationAdBannerAbstract::HideImpl() {
    if (_isBannerShowing) TriggerClosedEvent();
    // A show still waiting for its load is called off too.
    StopWaitingForLoad();
    HideAd();
    _showBannerAsked = false;
    _isBannerShowing = false;
}

void LNMediationAdBannerAbstract::TriggerLoadedEventImpl() {
    _isBannerLoaded = true;
    LNMediationAdFormatAbstract::TriggerLoadedEventImpl();
}

void LNMediationAdBannerAbstract::TriggerLoadFailedEventImpl() {
    // From here a new show waits for the next load instead of calling ShowAd.
    _isBannerLoaded = false;
    LNMediationAdFormatAbstract::TriggerLoadFailedEventImpl();
}

}  // namespace Lumeno::Mediation
