// What the formats share in their reports: the network-name text of failed
// loads, and the analytics ad event of one notification.
#pragma once

#include <exception>

#include "kit/ads/MediationAdInfo.h"
#include "kit/services/AnalyticsTypes.h"

namespace Lumeno::Mediation {

inline constexpr const char* FAILED_LOAD_NETWORK_NAME = "NoNetwork";

// The ad event for a served ad: its network and its placement.
void SendAdEvent(Analytics::AdAction action, Analytics::AdType type, const MediationAdInfo& info);
// The ad event of a failed load, which has no ad to name.
void SendLoadFailedAdEvent(Analytics::AdType type);
// Logs a show that threw and sends its design event; the caller reports the failure.
void ReportShowThrew(const char* eventId, const std::exception& error, class IMediationNetwork& network);

}  // namespace Lumeno::Mediation
