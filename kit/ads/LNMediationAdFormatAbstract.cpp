/*
 * Turns each notification of an ad into an analytics event and, where the format's Events() table
 * has an entry for it, a hub event. Analytics comes first and does not depend on the table, so a
 * null entry silences the hubs only. Load events carry _loadedAdInfo, events of the ad on screen
 * carry _showingAdInfo, and impressions have an info of their own.
 */
#include "kit/ads/LNMediationAdFormatAbstract.h"

#include <exception>

#include "kit/ads/AdFormatReports.h"

namespace Lumeno::Mediation {

using Analytics::AdAction;

// True means only that the call returned, not that an ad appeared. Exceptions derived from
// std::exception are caught; the exception is reported first, then the display failure is
// triggered.
bool LNMediationAdFormatAbstract::ShowGuarded(const std::string& threwEventId,
                                              const std::function<void()>& show) {
    try {
        show();
        return true;
    } catch (const std::exception& e) {
        ReportShowThrew(threwEventId.c_str(), e, MediationInstance());
        TriggerDisplayFailedEvent();
        return false;
    }
}

void LNMediationAdFormatAbstract::TriggerLoadedEventImpl() {
    SendAdEvent(AdAction::Loaded, Events().adType, _loadedAdInfo);
    if (Events().loaded) RaiseOnBothHubs(Events().loaded, _loadedAdInfo);
}

void LNMediationAdFormatAbstract::TriggerLoadFailedEventImpl() {
    SendLoadFailedAdEvent(Events().adType);
    if (Events().loadFailed) RaiseOnBothHubs(Events().loadFailed);
}

void LNMediationAdFormatAbstract::TriggerDisplayedEventImpl() {
    SendAdEvent(AdAction::Show, Events().adType, _showingAdInfo);
    if (Events().displayed) RaiseOnBothHubs(Events().displayed, _showingAdInfo);
}

// The info comes in as an argument, unlike the other notifications, which read it from a field.
void LNMediationAdFormatAbstract::RaiseDisplayFailed(const MediationAdInfo& info) {
    SendAdEvent(AdAction::FailedShow, Events().adType, info);
    if (Events().displayFailed) RaiseOnBothHubs(Events().displayFailed, info);
}

void LNMediationAdFormatAbstract::TriggerClickedEventImpl() {
    SendAdEvent(AdAction::Clicked, Events().adType, _showingAdInfo);
    if (Events().clicked) RaiseOnBothHubs(Events().clicked, _showingAdInfo);
}

void LNMediationAdFormatAbstract::TriggerClosedEventImpl() {
    SendAdEvent(AdAction::Dismissed, Events().adType, _showingAdInfo);
    if (Events().closed) RaiseOnBothHubs(Events().closed, _showingAdInfo);
}

void LNMediationAdFormatAbstract::TriggerImpressionEventImpl() {
    SendAdEvent(AdAction::Impression, Events().adType, _impressionAdInfo);
    if (Events().impression)
        RaiseOnBothHubs(Events().impression, ImpressionArgs{AdUnitId(), _impressionAdInfo});
}

}  // namespace Lumeno::Mediation
