/*
 * Runs an MREC unit as a view of the shared AdNetworkKit: LoadImpl creates the view, ShowAd and
 * HideAd switch it by unit id, and its events arrive through the binding made in
 * InitializeCallbacks.
 */
#include "kit/ads/LNMediationMaxMrecAd.h"

#include "kit/ads/LNMax.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkKit;
using clientkits::AdViewFormat;

void LNMediationMaxMrecAd::InitializeCallbacks() {
    LNMax::BindViewUnit(*this, AdNetworkKit::Get().MRec);
}

IMediationNetwork& LNMediationMaxMrecAd::MediationInstance() {
    return LNMax::Instance();
}

void LNMediationMaxMrecAd::LoadImpl() {
    AdNetworkKit::Get().CreateView(AdViewFormat::MRec, AdUnitId(), clientkits::AdViewPosition::Centered);
}

void LNMediationMaxMrecAd::ShowAd() {
    AdNetworkKit& kit = AdNetworkKit::Get();
    // The placement is set on the view beforehand, because ShowView takes only the format and unit
    // id.
    kit.SetViewPlacement(AdViewFormat::MRec, AdUnitId(), _showingAdInfo.Placement());
    kit.ShowView(AdViewFormat::MRec, AdUnitId());
}

void LNMediationMaxMrecAd::HideAd() {
    AdNetworkKit::Get().HideView(AdViewFormat::MRec, AdUnitId());
}

REGISTER_COMPONENT(LNMediationMaxMrecAd);

}  // namespace Lumeno::Mediation
