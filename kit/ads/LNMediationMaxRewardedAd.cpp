/*
 * Ties a rewarded ad unit to the shared AdNetworkKit: loads, shows and readiness checks go out
 * under its unit id, and the kit's Rewarded events, including the earned reward, come back.
 */
#include "kit/ads/LNMediationMaxRewardedAd.h"

#include "kit/ads/LNMax.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkFormat;
using clientkits::AdNetworkKit;

void LNMediationMaxRewardedAd::InitializeCallbacks() {
    auto& events = AdNetworkKit::Get().Rewarded;
    LNMax::BindUnit(*this, events);
    events.OnAdReceivedReward.Subscribe(*this, [this](const clientkits::RewardNotice& notice) {
        // The notice names the unit that earned the reward; without this comparison a reward for
        // another rewarded unit would trigger this one too.
        if (notice.adUnitId == AdUnitId()) TriggerRewardEvent();
    });
}

bool LNMediationMaxRewardedAd::IsReady() const {
    return AdNetworkKit::Get().IsReady(AdNetworkFormat::Rewarded, AdUnitId());
}

IMediationNetwork& LNMediationMaxRewardedAd::MediationInstance() {
    return LNMax::Instance();
}

void LNMediationMaxRewardedAd::LoadImpl() {
    AdNetworkKit::Get().Load(AdNetworkFormat::Rewarded, AdUnitId());
}

void LNMediationMaxRewardedAd::ShowAd() {
    AdNetworkKit::Get().Show(AdNetworkFormat::Rewarded, AdUnitId(), _showingAdInfo.Placement());
}

REGISTER_COMPONENT(LNMediationMaxRewardedAd);

}  // namespace Lumeno::Mediation
