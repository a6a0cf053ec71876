// The MREC unit of the ad network module: the network's MREC view for the
// unit id, made again in the centre at every load.
#pragma once

#include "kit/ads/LNMediationAdMrecAbstract.h"

namespace Lumeno::Mediation {

class LNMediationMaxMrecAd final : public LNMediationAdMrecAbstract {
public:
    void InitializeCallbacks() override;

protected:
    IMediationNetwork& MediationInstance() override;
    void LoadImpl() override;
    void HideAd() override;
    void ShowAd() override;
};

}  // namespace Lumeno::Mediation
