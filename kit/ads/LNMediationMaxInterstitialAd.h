// One interstitial unit of the ad network module, bound to the network's client kit.
#pragma once

#include <string>

#include "kit/ads/LNMediationAdInterstitialAbstract.h"

namespace Lumeno::Mediation {

class LNMediationMaxInterstitialAd final : public LNMediationAdInterstitialAbstract {
public:
    void InitializeCallbacks() override;
    bool IsReady() const override;

protected:
    IMediationNetwork& MediationInstance() override;
    void LoadImpl() override;
    void ShowAd(const std::string& placementName) override;
};

}  // namespace Lumeno::Mediation
