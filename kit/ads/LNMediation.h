// The static front door of ad mediation: every call becomes a request on the
// mediation manager's hub, and Callbacks() is that hub.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/ads/MediationCallbacks.h"
#include "kit/ads/MediationRequests.h"

namespace Lumeno::Mediation {

class LNMediation {
public:
    // 0: every unit loads whenever asked; 1: one unit at a time in list order; anything else: no loads.
    static constexpr std::string_view RC_LOAD_MODE = "MediationLoadMode";
    // In mode 1, whole seconds before the next unit is asked to load.
    static constexpr std::string_view RC_LOAD_NEXT_DELAY = "MediationLoadNextDelay";
    // In mode 1, 1 hands a failed load over to another unit of the same format.
    static constexpr std::string_view RC_LOAD_SAME_TYPE = "MediationLoadSameType";

    static void ShowBanner(const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT);
    static void ShowBannerWithId(const std::string& unitId,
                                 const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT);
    static void HideBanner();
    static void ShowInterstitial(const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                                 AdResultCallback displayCallback = {});
    static void ShowInterstitialWithId(const std::string& unitId,
                                       const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                                       AdResultCallback displayCallback = {});
    static void ShowRewarded(AdResultCallback rewardedCallback,
                             const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT);
    static void ShowRewardedWithId(const std::string& unitId, AdResultCallback rewardedCallback,
                                   const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT);
    static void ShowAppOpen(const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                            AdResultCallback displayCallback = {});
    static void ShowAppOpenWithId(const std::string& unitId,
                                  const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                                  AdResultCallback displayCallback = {});
    static void ShowMrec(const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                         AdResultCallback displayCallback = {});
    static void ShowMrecWithId(const std::string& unitId,
                               const std::string& placementName = MediationAdInfo::DEFAULT_PLACEMENT,
                               AdResultCallback displayCallback = {});
    static void HideMrec();

    static bool IsInterstitialReady();
    static bool IsRewardedReady();
    static bool IsBannerReady();
    static bool IsMrecReady();
    static bool IsAppOpenReady();
    static float TimeSinceLastInterstitial();
    static void AddAppOpenCondition(std::function<bool()> condition);
    static MediationCallbacks& Callbacks();
};

}  // namespace Lumeno::Mediation
