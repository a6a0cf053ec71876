/*
 * Runs the network's show call under the shared guard and tells the caller of success once the ad
 * is displayed, not when the show call returns.
 */
#include "kit/ads/LNMediationAdInterstitialAbstract.h"

namespace Lumeno::Mediation {

const LNMediationAdFormatAbstract::FormatEvents& LNMediationAdInterstitialAbstract::Events() const {
    using M = MediationCallbacks;
    static const FormatEvents events{Analytics::AdType::Interstitial,
                                     &M::OnInterstitialAdLoaded,
                                     &M::OnInterstitialAdFailedToLoad,
                                     &M::OnInterstitialAdDisplayed,
                                     &M::OnInterstitialAdFailedToDisplay,
                                     &M::OnInterstitialAdClicked,
                                     &M::OnInterstitialClosed,
                                     &M::OnInterstitialAdImpression};
    return events;
}

void LNMediationAdInterstitialAbstract::ShowImpl() {
    // The guard's return value can be dropped: a throw has already become a display failure inside
    // ShowGuarded.
    ShowGuarded(EVENT_SHOW_THREW, [this] { ShowAd(_showingAdInfo.Placement()); });
}

void LNMediationAdInterstitialAbstract::TriggerDisplayedEventImpl() {
    LNMediationAdFormatAbstract::TriggerDisplayedEventImpl();
    // Comes after the base has sent the analytics event and raised the hub event for the display.
    ReportResult(true);
}

}  // namespace Lumeno::Mediation
