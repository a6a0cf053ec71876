/*
 * Connects the app-open format to the network's client kit, passing each call on with this unit's
 * id. No loaded flag is kept here: readiness is asked of the kit each time.
 */
#include "kit/ads/LNMediationMaxAppOpenAd.h"

#include "kit/ads/LNMax.h"
#include "kit/core/LumenoSDK.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkFormat;
using clientkits::AdNetworkKit;

bool LNMediationMaxAppOpenAd::IsReady() const {
    // The no-ads check comes first, so once ads are removed the kit is not even asked.
    return !Core::LumenoSDK::IsNoAds() && AdNetworkKit::Get().IsReady(AdNetworkFormat::AppOpen, AdUnitId());
}

IMediationNetwork& LNMediationMaxAppOpenAd::MediationInstance() {
    return LNMax::Instance();
}

void LNMediationMaxAppOpenAd::LoadImpl() {
    AdNetworkKit::Get().Load(AdNetworkFormat::AppOpen, AdUnitId());
}

void LNMediationMaxAppOpenAd::ShowAd() {
    AdNetworkKit::Get().Show(AdNetworkFormat::AppOpen, AdUnitId(), "");
}

void LNMediationMaxAppOpenAd::InitializeCallbacksImpl() {
    // Ties this unit to the kit's app-open events.
    LNMax::BindUnit(*this, AdNetworkKit::Get().AppOpen);
}

REGISTER_COMPONENT(LNMediationMaxAppOpenAd);

}  // namespace Lumeno::Mediation
