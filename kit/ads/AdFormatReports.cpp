/*
 * Turns ad results into analytics events, taking network and placement from the ad's info where
 * there is one.
 */
#include "kit/ads/AdFormatReports.h"

#include <string>

#include "kit/ads/IMediationNetwork.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/services/LNAnalytics.h"

namespace Lumeno::Mediation {

using Analytics::LNAnalytics;

void SendAdEvent(Analytics::AdAction action, Analytics::AdType type, const MediationAdInfo& info) {
    LNAnalytics::NewAdEvent(action, type, info.NetworkName, info.Placement());
}

// No ad info exists for a failed load, so fixed network and placement names fill its fields.
void SendLoadFailedAdEvent(Analytics::AdType type) {
    LNAnalytics::NewAdEvent(Analytics::AdAction::FailedShow, type, FAILED_LOAD_NETWORK_NAME,
                            LNMediationManager::FAILED_LOAD_PLACEMENT_NAME);
}

void ReportShowThrew(const char* eventId, const std::exception& error, IMediationNetwork& network) {
    LNAnalytics::NewDesignEvent(eventId, 0.0f);
    // The exception's text goes to the network's log only; the analytics event carries just its id
    // and a zero value.
    network.NetworkLogError(std::string("The network's show threw: ") + error.what());
}

}  // namespace Lumeno::Mediation
