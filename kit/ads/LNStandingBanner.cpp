/*
 * Turns the first banner load that the mediation hub reports into a single ShowBanner request.
 */
#include "kit/ads/LNStandingBanner.h"

#include "kit/ads/LNMediation.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

void LNStandingBanner::DeclareFields(engine::Fields<LNStandingBanner>& f) {
    f("placementName", &LNStandingBanner::_placementName);
}

void LNStandingBanner::Start() {
    engine().DontDestroyOnLoad(gameObject());
    _firstLoad = LNMediation::Callbacks().OnBannerAdLoaded.Subscribe(*this, [this](const MediationAdInfo&) {
        // Dropped before the request, so neither later loads nor one raised during ShowBanner can
        // ask again.
        LNMediation::Callbacks().OnBannerAdLoaded.Unsubscribe(_firstLoad);
        LNMediation::ShowBanner(_placementName);
    });
}

REGISTER_COMPONENT(LNStandingBanner);

}  // namespace Lumeno::Mediation
