// The mediation event hub: show and hide requests in, per-format ad
// notifications out. The manager's instance is the system's hub; the ad
// network module has one of its own, raised first. Two pairs of names share
// one subscriber list each: OnBannerAdLoaded/OnBannerAdDisplayed and
// OnAppOpenClosed/OnAppOpenAdClosed. InitializeAds holds one handler.
#pragma once

#include "kit/ads/MediationAdInfo.h"
#include "kit/ads/MediationRequests.h"
#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::Mediation {

class MediationCallbacks : public Core::ModuleCallbacks {
public:
    using InfoEvent = engine::Event<const MediationAdInfo&>;
    using ImpressionEvent = engine::Event<const ImpressionArgs&>;

    engine::Slot<> InitializeAds;

    engine::Event<const BannerRequest&> ShowBanner;
    engine::Event<const BannerRequest&> ShowSpecificBanner;
    engine::Event<> HideBanner;
    engine::Event<const ShowRequest&> ShowInterstitial;
    engine::Event<const ShowRequest&> ShowSpecificInterstitial;
    engine::Event<const ShowRequest&> ShowRewarded;
    engine::Event<const ShowRequest&> ShowSpecificRewarded;
    engine::Event<const ShowRequest&> ShowAppOpen;
    engine::Event<const ShowRequest&> ShowSpecificAppOpen;
    engine::Event<const ShowRequest&> ShowMrec;
    engine::Event<const ShowRequest&> ShowSpecificMrec;
    engine::Event<> HideMrec;

    InfoEvent OnBannerAdLoaded;
    InfoEvent& OnBannerAdDisplayed = OnBannerAdLoaded;
    InfoEvent OnBannerAdClicked;
    ImpressionEvent OnBannerAdImpression;
    engine::Event<> OnBannerAdFailedToLoad;

    InfoEvent OnInterstitialAdLoaded;
    InfoEvent OnInterstitialAdDisplayed;
    InfoEvent OnInterstitialAdClicked;
    InfoEvent OnInterstitialClosed;
    ImpressionEvent OnInterstitialAdImpression;
    engine::Event<> OnInterstitialAdFailedToLoad;
    InfoEvent OnInterstitialAdFailedToDisplay;

    InfoEvent OnRewardedAdLoaded;
    InfoEvent OnRewardedAdDisplayed;
    InfoEvent OnRewardedAdClosed;
    InfoEvent OnRewardedAdClicked;
    ImpressionEvent OnRewardedAdImpression;
    InfoEvent OnRewardedAdRewardReceived;
    engine::Event<> OnRewardedAdFailedToLoad;
    InfoEvent OnRewardedAdFailedToDisplay;

    InfoEvent OnAppOpenAdLoaded;
    InfoEvent OnAppOpenDisplayed;
    InfoEvent OnAppOpenAdClosed;
    InfoEvent& OnAppOpenClosed = OnAppOpenAdClosed;
    InfoEvent OnAppOpenAdClicked;
    ImpressionEvent OnAppOpenAdImpression;
    engine::Event<> OnAppOpenAdFailedToLoad;
    InfoEvent OnAppOpenAdFailedToDisplay;

    InfoEvent OnMrecAdLoaded;
    InfoEvent OnMrecAdDisplayed;
    InfoEvent OnMrecAdClosed;
    InfoEvent OnMrecAdClicked;
    ImpressionEvent OnMrecAdImpression;
    engine::Event<> OnMrecAdFailedToLoad;

    engine::Event<const CrosspromoImpressionArgs&> OnCrosspromoAdImpression;

    // The base events, then every event of the hub.
    void Clear() override;
};

}  // namespace Lumeno::Mediation
