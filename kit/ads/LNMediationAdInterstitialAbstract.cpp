#include "kit/ads/LNMediationAdInterstitialAbstract.h"

#include <exception>

#include "kit/ads/AdFormatReports.h"

namespace Lumeno::Mediation {

using Analytics::AdAction;
using Analytics::AdType;

void LNMediationAdInterstitialAbstract::ShowImpl() {
    try {
        ShowAd(_showingAdInfo.Placement());
    } catch (const std::exception& e) {
        // Never passed on to the game: the caller hears a display failure instead.
        ReportShowThrew(EVENT_SHOW_THREW, e, MediationInstance());
        TriggerDisplayFailedEvent();
    }
}

void LNMediationAdInterstitialAbstract::TriggerLoadedEventImpl() {
    SendAdEvent(AdAction::Loaded, AdType::Interstitial, _loadedAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdLoaded, _loadedAdInfo);
}

void LNMediationAdInterstitialAbstract::TriggerLoadFailedEventImpl() {
    SendLoadFailedAdEvent(AdType::Interstitial);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdFailedToLoad);
}

void LNMediationAdInterstitialAbstract::TriggerDisplayedEventImpl() {
    SendAdEvent(AdAction::Show, AdType::Interstitial, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdDisplayed, _showingAdInfo);
    ReportResult(true);
}

void LNMediationAdInterstitialAbstract::RaiseDisplayFailed(const MediationAdInfo& info) {
    SendAdEvent(AdAction::FailedShow, AdType::Interstitial, info);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdFailedToDisplay, info);
}

void LNMediationAdInterstitialAbstract::TriggerClickedEventImpl() {
    SendAdEvent(AdAction::Clicked, AdType::Interstitial, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdClicked, _showingAdInfo);
}

void LNMediationAdInterstitialAbstract::TriggerClosedEventImpl() {
    SendAdEvent(AdAction::Dismissed, AdType::Interstitial, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialClosed, _showingAdInfo);
}

void LNMediationAdInterstitialAbstract::TriggerImpressionEventImpl() {
    SendAdEvent(AdAction::Impression, AdType::Interstitial, _impressionAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnInterstitialAdImpression,
                    ImpressionArgs{AdUnitId(), _impressionAdInfo});
}

}  // namespace Lumeno::Mediation
