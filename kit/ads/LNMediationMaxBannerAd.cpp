/*
 * Connects the banner format to a view in the client kit. The first load creates the view and
 * later loads reuse it, so _isCreated decides which path LoadAd takes.
 */
#include "kit/ads/LNMediationMaxBannerAd.h"

#include "kit/ads/LNMax.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkKit;
using clientkits::AdViewFormat;

void LNMediationMaxBannerAd::InitializeCallbacks() {
    LNMax::BindViewUnit(*this, AdNetworkKit::Get().Banner);
}

IMediationNetwork& LNMediationMaxBannerAd::MediationInstance() {
    return LNMax::Instance();
}

void LNMediationMaxBannerAd::LoadAd() {
    AdNetworkKit& kit = AdNetworkKit::Get();
    if (!_isCreated) {
        // A new view loads by itself and keeps refreshing.
        kit.CreateView(AdViewFormat::Banner, AdUnitId(), clientkits::AdViewPosition::BottomCenter);
        kit.SetViewBackgroundColor(AdViewFormat::Banner, AdUnitId(), engine::Color::Black());
        _isCreated = true;
        // The new view loads by itself, so going on to LoadView would ask for a second ad.
        return;
    }
    // Auto refresh is stopped around the requested load and started again after it, so the view
    // goes on refreshing by itself.
    kit.StopViewAutoRefresh(AdViewFormat::Banner, AdUnitId());
    kit.LoadView(AdViewFormat::Banner, AdUnitId());
    kit.StartViewAutoRefresh(AdViewFormat::Banner, AdUnitId());
}

void LNMediationMaxBannerAd::ShowAd() {
    AdNetworkKit& kit = AdNetworkKit::Get();
    // The placement is set before the view is shown, and comes from _showingAdInfo, which ShowImpl
    // fills in before it calls this.
    kit.SetViewPlacement(AdViewFormat::Banner, AdUnitId(), _showingAdInfo.Placement());
    kit.ShowView(AdViewFormat::Banner, AdUnitId());
}

void LNMediationMaxBannerAd::HideAd() {
    AdNetworkKit::Get().HideView(AdViewFormat::Banner, AdUnitId());
}

REGISTER_COMPONENT(LNMediationMaxBannerAd);

}  // namespace Lumeno::Mediation
