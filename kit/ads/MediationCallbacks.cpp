/*
 * Empties the mediation hub in one call: first the base class's events, then the show and hide
 * requests, then the ad notifications. Notifications are grouped by what they carry, since a loop
 * over pointers needs events of one type.
 */
#include "kit/ads/MediationCallbacks.h"

namespace Lumeno::Mediation {

// The list is kept by hand: an event added to the hub must be added here too, or its subscribers
// survive a clear.
void MediationCallbacks::Clear() {
    ModuleCallbacks::Clear();
    InitializeAds.Clear();
    ShowBanner.Clear();
    ShowSpecificBanner.Clear();
    HideBanner.Clear();
    ShowInterstitial.Clear();
    ShowSpecificInterstitial.Clear();
    ShowRewarded.Clear();
    ShowSpecificRewarded.Clear();
    ShowAppOpen.Clear();
    ShowSpecificAppOpen.Clear();
    ShowMrec.Clear();
    ShowSpecificMrec.Clear();
    HideMrec.Clear();
    // OnBannerAdDisplayed and OnAppOpenClosed are missing on purpose: they are references to
    // OnBannerAdLoaded and OnAppOpenAdClosed, so clearing those empties them as well.
    for (InfoEvent* e : {&OnBannerAdLoaded,
                         &OnBannerAdClicked,
                         &OnInterstitialAdLoaded,
                         &OnInterstitialAdDisplayed,
                         &OnInterstitialAdClicked,
                         &OnInterstitialClosed,
                         &OnInterstitialAdFailedToDisplay,
                         &OnRewardedAdLoaded,
                         &OnRewardedAdDisplayed,
                         &OnRewardedAdClosed,
                         &OnRewardedAdClicked,
                         &OnRewardedAdRewardReceived,
                         &OnRewardedAdFailedToDisplay,
                         &OnAppOpenAdLoaded,
                         &OnAppOpenDisplayed,
                         &OnAppOpenAdClosed,
                         &OnAppOpenAdClicked,
                         &OnAppOpenAdFailedToDisplay,
                         &OnMrecAdLoaded,
                         &OnMrecAdDisplayed,
                         &OnMrecAdClosed,
                         &OnMrecAdClicked})
        e->Clear();
    for (ImpressionEvent* e : {&OnBannerAdImpression, &OnInterstitialAdImpression, &OnRewardedAdImpression,
                               &OnAppOpenAdImpression, &OnMrecAdImpression})
        e->Clear();
    for (engine::Event<>* e : {&OnBannerAdFailedToLoad, &OnInterstitialAdFailedToLoad,
                               &OnRewardedAdFailedToLoad, &OnAppOpenAdFailedToLoad, &OnMrecAdFailedToLoad})
        e->Clear();
    // The only event that carries CrosspromoImpressionArgs, so it fits none of the loops above.
    OnCrosspromoAdImpression.Clear();
}

}  // namespace Lumeno::Mediation
