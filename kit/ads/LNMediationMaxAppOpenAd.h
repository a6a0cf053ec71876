// The app-open unit of the ad network module, bound to the network's client kit.
#pragma once

#include "kit/ads/LNMediationAdAppOpenAbstract.h"

namespace Lumeno::Mediation {

class LNMediationMaxAppOpenAd final : public LNMediationAdAppOpenAbstract {
public:
    bool IsReady() const override;

protected:
    IMediationNetwork& MediationInstance() override;
    void LoadImpl() override;
    void ShowAd() override;
    void InitializeCallbacksImpl() override;
};

}  // namespace Lumeno::Mediation
