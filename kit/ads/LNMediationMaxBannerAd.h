// The banner unit of the ad network module: the network's banner view for
// the unit id, made at its first load at the bottom centre on black.
#pragma once

#include "kit/ads/LNMediationAdBannerAbstract.h"

namespace Lumeno::Mediation {

class LNMediationMaxBannerAd final : public LNMediationAdBannerAbstract {
public:
    void InitializeCallbacks() override;

protected:
    IMediationNetwork& MediationInstance() override;
    void HideAd() override;
    void LoadAd() override;
    void ShowAd() override;

private:
    bool _isCreated = false;
};

}  // namespace Lumeno::Mediation
