#include "kit/ads/LNMediationAdInterstitialAbstract.h"

#include <exception>

#include "kit/ads/AdFormatReports.h"

namespace Lumeno::Mediation {

const LNMediationAdFullscreenAbstract::FormatEvents& LNMediationAdInterstitialAbstract::Events() const {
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
    try {
        ShowAd(_showingAdInfo.Placement());
    } catch (const std::exception& e) {
        // Never passed on to the game: the caller hears a display failure instead.
        ReportShowThrew(EVENT_SHOW_THREW, e, MediationInstance());
        TriggerDisplayFailedEvent();
    }
}

void LNMediationAdInterstitialAbstract::TriggerDisplayedEventImpl() {
    LNMediationAdFullscreenAbstract::TriggerDisplayedEventImpl();
    ReportResult(true);
}

}  // namespace Lumeno::Mediation
