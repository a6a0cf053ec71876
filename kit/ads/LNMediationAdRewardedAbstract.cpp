/*
 * Shows a rewarded ad under the shared guard and answers the caller with true only when the
 * network reports the reward. The show request and a show that throws each send a design event
 * named after the placement.
 */
#include "kit/ads/LNMediationAdRewardedAbstract.h"

#include <string>

#include "kit/ads/AdFormatReports.h"
#include "kit/services/LNAnalytics.h"

namespace Lumeno::Mediation {

using Analytics::AdAction;
using Analytics::AdType;
using Analytics::LNAnalytics;

const LNMediationAdFormatAbstract::FormatEvents& LNMediationAdRewardedAbstract::Events() const {
    using M = MediationCallbacks;
    static const FormatEvents events{Analytics::AdType::RewardedVideo, &M::OnRewardedAdLoaded,
                                     &M::OnRewardedAdFailedToLoad,     &M::OnRewardedAdDisplayed,
                                     &M::OnRewardedAdFailedToDisplay,  &M::OnRewardedAdClicked,
                                     &M::OnRewardedAdClosed,           &M::OnRewardedAdImpression};
    return events;
}

void LNMediationAdRewardedAbstract::ShowImpl() {
    // Copied before the show, so both event names keep the placement asked for. For "shop" they
    // are "RewardedShowshopRequested" when the call returns and "RewardedShowExceptionshopFailed"
    // when it throws.
    const std::string placement = _showingAdInfo.Placement();
    if (ShowGuarded(EVENT_SHOW_THREW_PREFIX + placement + EVENT_SHOW_THREW_SUFFIX, [this] { ShowAd(); }))
        LNAnalytics::NewDesignEvent(EVENT_SHOW_PREFIX + placement + EVENT_SHOW_SUFFIX, 0.0f);
}

void LNMediationAdRewardedAbstract::TriggerRewardEvent() {
    // A reward that arrives while the showing info names another unit is ignored: no analytics, no
    // hub event, no result.
    if (_showingAdInfo.AdUnitIdentifier != AdUnitId()) return;
    MediationInstance().NetworkLog("Reward received for " + AdUnitId() + " at '" +
                                   _showingAdInfo.Placement() + "'");
    LNAnalytics::NewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, _showingAdInfo.NetworkName,
                            _showingAdInfo.Placement());
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdRewardReceived, _showingAdInfo);
    ReportResult(true);
}

}  // namespace Lumeno::Mediation
