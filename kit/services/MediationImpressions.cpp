/*
 * Joins the mediation hub's impression events into one handler by wrapping it once for each
 * format. Subscribe keeps the resulting subscriptions in a fixed order, and Unsubscribe relies on
 * that order to withdraw them.
 */
#include "kit/services/MediationImpressions.h"

#include "kit/ads/LNMediation.h"
#include "kit/ads/LNMediationManager.h"

namespace Lumeno::Analytics {

void MediationImpressions::Subscribe(const engine::Component& owner, Handler handler) {
    auto& hub = Mediation::LNMediation::Callbacks();
    // The outer lambda borrows the handler only while Subscribe runs; each inner one holds its own
    // copy, which outlives the call.
    auto forFormat = [&handler](ImpressionFormat format) {
        return [handler, format](const auto& args) { handler(format, args.info); };
    };
    _links = {hub.OnInterstitialAdImpression.Subscribe(owner, forFormat(ImpressionFormat::Interstitial)),
              hub.OnBannerAdImpression.Subscribe(owner, forFormat(ImpressionFormat::Banner)),
              hub.OnRewardedAdImpression.Subscribe(owner, forFormat(ImpressionFormat::Rewarded)),
              hub.OnCrosspromoAdImpression.Subscribe(owner, forFormat(ImpressionFormat::Crosspromo)),
              hub.OnMrecAdImpression.Subscribe(owner, forFormat(ImpressionFormat::Mrec))};
}

void MediationImpressions::Unsubscribe() {
    // The hub is reached through the manager, so without one there is nothing to withdraw from.
    auto* mediation = Mediation::LNMediationManager::Existing();
    if (!mediation) return;
    auto& hub = mediation->Callbacks();
    // Link 2, for example, must be the rewarded one.
    hub.OnInterstitialAdImpression.Unsubscribe(_links[0]);
    hub.OnBannerAdImpression.Unsubscribe(_links[1]);
    hub.OnRewardedAdImpression.Unsubscribe(_links[2]);
    hub.OnCrosspromoAdImpression.Unsubscribe(_links[3]);
    hub.OnMrecAdImpression.Unsubscribe(_links[4]);
}

}  // namespace Lumeno::Analytics
