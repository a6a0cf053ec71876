/*
 * Ties an interstitial ad unit to the shared AdNetworkKit: readiness checks, loads and shows go
 * out with the Interstitial format and the unit's AdUnitId(), while the outcomes come back through
 * the kit's Interstitial events, which InitializeCallbacks binds to this unit.
 */
#include "kit/ads/LNMediationMaxInterstitialAd.h"

#include "kit/ads/LNMax.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkFormat;
using clientkits::AdNetworkKit;

void LNMediationMaxInterstitialAd::InitializeCallbacks() {
    LNMax::BindUnit(*this, AdNetworkKit::Get().Interstitial);
}

bool LNMediationMaxInterstitialAd::IsReady() const {
    return AdNetworkKit::Get().IsReady(AdNetworkFormat::Interstitial, AdUnitId());
}

IMediationNetwork& LNMediationMaxInterstitialAd::MediationInstance() {
    return LNMax::Instance();
}

void LNMediationMaxInterstitialAd::LoadImpl() {
    AdNetworkKit::Get().Load(AdNetworkFormat::Interstitial, AdUnitId());
}

void LNMediationMaxInterstitialAd::ShowAd(const std::string& placementName) {
    AdNetworkKit::Get().Show(AdNetworkFormat::Interstitial, AdUnitId(), placementName);
}

REGISTER_COMPONENT(LNMediationMaxInterstitialAd);

}  // namespace Lumeno::Mediation
