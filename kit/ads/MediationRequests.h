// What the mediation hub's requests and two-value notifications carry, since
// a hub event carries a single value.
#pragma once

#include <functional>
#include <string>

#include "kit/ads/MediationAdInfo.h"

namespace Lumeno::Mediation {

// True when the ad was displayed (or, for rewarded ads, the reward earned); false when it could not be.
using AdResultCallback = std::function<void(bool)>;

struct ShowRequest {
    AdResultCallback callback;
    std::string placementName;
    std::string unitId;  // empty for the format's default unit
};

struct BannerRequest {
    std::string placementName;
    std::string unitId;
};

struct ImpressionArgs {
    std::string unitId;
    MediationAdInfo info;
};

struct CrosspromoImpressionArgs {
    std::string adType;
    MediationAdInfo info;
};

}  // namespace Lumeno::Mediation
