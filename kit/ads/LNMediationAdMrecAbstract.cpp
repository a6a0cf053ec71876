/*
 * Puts the rectangle up at once and reports the display separately, when an ad is there to fill
 * it. ShowImpl and TriggerLoadedEventImpl both lead to ReportDisplay, and the asked and showing
 * flags make sure that one show reports one display, whichever comes first, the show or the load.
 */
#include "kit/ads/LNMediationAdMrecAbstract.h"

#include "kit/core/LumenoSDK.h"

namespace Lumeno::Mediation {

const LNMediationAdFormatAbstract::FormatEvents& LNMediationAdMrecAbstract::Events() const {
    using M = MediationCallbacks;
    // A display failure is reported to analytics and the caller only.
    static const FormatEvents events{
        Analytics::AdType::MREC, &M::OnMrecAdLoaded, &M::OnMrecAdFailedToLoad, &M::OnMrecAdDisplayed, nullptr,
        &M::OnMrecAdClicked,     &M::OnMrecAdClosed, &M::OnMrecAdImpression};
    return events;
}

bool LNMediationAdMrecAbstract::IsReady() const {
    return !Core::LumenoSDK::IsNoAds() && _isMrecLoaded;
}

void LNMediationAdMrecAbstract::ShowImpl() {
    if (_isMrecShowing || _showMrecAsked) return;
    ShowAd();
    _showMrecAsked = true;
    if (_isMrecLoaded) ReportDisplay();
}

void LNMediationAdMrecAbstract::ReportDisplay() {
    _isMrecShowing = true;
    // Copying the loaded info overwrites the placement, so it is saved and put back: a show at
    // "shop" is reported with the loaded ad's data under "shop".
    const std::string placement = _showingAdInfo.Placement();
    _showingAdInfo = _loadedAdInfo;
    _showingAdInfo.SetPlacement(placement);
    TriggerDisplayedEvent(_showingAdInfo);
}

void LNMediationAdMrecAbstract::HideImpl() {
    // A view that went up but never held an ad had no display reported, so it gets no closed event
    // either.
    if (_isMrecShowing) TriggerClosedEvent();
    HideAd();
    _showMrecAsked = false;
    _isMrecShowing = false;
}

void LNMediationAdMrecAbstract::TriggerLoadedEventImpl() {
    // Set first, so a show made by a listener of the loaded event already finds the ad.
    _isMrecLoaded = true;
    MediationInstance().NetworkLog("MREC loaded");
    LNMediationAdFormatAbstract::TriggerLoadedEventImpl();
    // The view went up empty; the caller hears of the display once it holds an ad.
    if (_showMrecAsked && !_isMrecShowing) ReportDisplay();
}

void LNMediationAdMrecAbstract::TriggerLoadFailedEventImpl() {
    _isMrecLoaded = false;
    LNMediationAdFormatAbstract::TriggerLoadFailedEventImpl();
}

void LNMediationAdMrecAbstract::TriggerDisplayedEventImpl() {
    LNMediationAdFormatAbstract::TriggerDisplayedEventImpl();
    ReportResult(true);
}

}  // namespace Lumeno::Mediation
