// The rewarded format: a full-screen ad watched for a reward. The caller's
// result is true when the reward is earned and false when the ad cannot be
// displayed; a close without the reward reports nothing to it.
#pragma once

#include "kit/ads/LNMediationAdFormatAbstract.h"

namespace Lumeno::Mediation {

class LNMediationAdRewardedAbstract : public LNMediationAdFormatAbstract {
public:
    static constexpr const char* EVENT_SHOW_PREFIX = "RewardedShow";
    static constexpr const char* EVENT_SHOW_SUFFIX = "Requested";
    static constexpr const char* EVENT_SHOW_THREW_PREFIX = "RewardedShowException";
    static constexpr const char* EVENT_SHOW_THREW_SUFFIX = "Failed";

    MediationAdType adType() const override { return MediationAdType::Rewarded; }

    // The network reports the reward earned for the ad on screen.
    void TriggerRewardEvent();

protected:
    // The network's show call under the showing placement; it may throw.
    virtual void ShowAd() = 0;

    const FormatEvents& Events() const override;
    void ShowImpl() override;
};

}  // namespace Lumeno::Mediation
