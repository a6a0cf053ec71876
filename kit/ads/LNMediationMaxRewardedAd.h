// One rewarded unit of the ad network module, bound to the network's client kit.
#pragma once

#include "kit/ads/LNMediationAdRewardedAbstract.h"

namespace Lumeno::Mediation {

class LNMediationMaxRewardedAd final : public LNMediationAdRewardedAbstract {
public:
    void InitializeCallbacks() override;
    bool IsReady() const override;

protected:
    IMediationNetwork& MediationInstance() override;
    void LoadImpl() override;
    void ShowAd() override;
};

}  // namespace Lumeno::Mediation
