#include "kit/ads/LNMediationAdRewardedAbstract.h"

#include <exception>
#include <string>

#include "kit/ads/AdFormatReports.h"
#include "kit/services/LNAnalytics.h"

namespace Lumeno::Mediation {

using Analytics::AdAction;
using Analytics::AdType;
using Analytics::LNAnalytics;

void LNMediationAdRewardedAbstract::ShowImpl() {
    const std::string placement = _showingAdInfo.Placement();
    try {
        ShowAd();
    } catch (const std::exception& e) {
        // Never passed on to the game: the caller hears a display failure instead.
        const std::string eventId = EVENT_SHOW_THREW_PREFIX + placement + EVENT_SHOW_THREW_SUFFIX;
        ReportShowThrew(eventId.c_str(), e, MediationInstance());
        TriggerDisplayFailedEvent();
        return;
    }
    LNAnalytics::NewDesignEvent(EVENT_SHOW_PREFIX + placement + EVENT_SHOW_SUFFIX, 0.0f);
}

void LNMediationAdRewardedAbstract::TriggerRewardEvent() {
    if (_showingAdInfo.AdUnitIdentifier != AdUnitId()) return;
    MediationInstance().NetworkLog("Reward received for " + AdUnitId() + " at '" +
                                   _showingAdInfo.Placement() + "'");
    LNAnalytics::NewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, _showingAdInfo.NetworkName,
                            _showingAdInfo.Placement());
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdRewardReceived, _showingAdInfo);
    ReportResult(true);
}

void LNMediationAdRewardedAbstract::TriggerLoadedEventImpl() {
    SendAdEvent(AdAction::Loaded, AdType::RewardedVideo, _loadedAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdLoaded, _loadedAdInfo);
}

void LNMediationAdRewardedAbstract::TriggerLoadFailedEventImpl() {
    SendLoadFailedAdEvent(AdType::RewardedVideo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdFailedToLoad);
}

void LNMediationAdRewardedAbstract::TriggerDisplayedEventImpl() {
    SendAdEvent(AdAction::Show, AdType::RewardedVideo, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdDisplayed, _showingAdInfo);
}

void LNMediationAdRewardedAbstract::RaiseDisplayFailed(const MediationAdInfo& info) {
    SendAdEvent(AdAction::FailedShow, AdType::RewardedVideo, info);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdFailedToDisplay, info);
}

void LNMediationAdRewardedAbstract::TriggerClickedEventImpl() {
    SendAdEvent(AdAction::Clicked, AdType::RewardedVideo, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdClicked, _showingAdInfo);
}

void LNMediationAdRewardedAbstract::TriggerClosedEventImpl() {
    SendAdEvent(AdAction::Dismissed, AdType::RewardedVideo, _showingAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdClosed, _showingAdInfo);
}

void LNMediationAdRewardedAbstract::TriggerImpressionEventImpl() {
    SendAdEvent(AdAction::Impression, AdType::RewardedVideo, _impressionAdInfo);
    RaiseOnBothHubs(&MediationCallbacks::OnRewardedAdImpression,
                    ImpressionArgs{AdUnitId(), _impressionAdInfo});
}

}  // namespace Lumeno::Mediation
