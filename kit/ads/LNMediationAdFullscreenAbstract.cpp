/*
 * Sends one analytics event for each notification and then raises the matching hub event from the
 * format's Events() table. Analytics goes first, so it is sent before a hub listener can react.
 */
#include "kit/ads/LNMediationAdFullscreenAbstract.h"

#include "kit/ads/AdFormatReports.h"

namespace Lumeno::Mediation {

using Analytics::AdAction;

void LNMediationAdFullscreenAbstract::TriggerLoadedEventImpl() {
    SendAdEvent(AdAction::Loaded, Events().adType, _loadedAdInfo);
    // The table entry is passed on without a null check, here and in the methods below, so a
    // format built on this class has to fill in every entry.
    RaiseOnBothHubs(Events().loaded, _loadedAdInfo);
}

void LNMediationAdFullscreenAbstract::TriggerLoadFailedEventImpl() {
    SendLoadFailedAdEvent(Events().adType);
    // No ad came, so there is no info to pass on, and analytics gets the ad type alone.
    RaiseOnBothHubs(Events().loadFailed);
}

void LNMediationAdFullscreenAbstract::TriggerDisplayedEventImpl() {
    SendAdEvent(AdAction::Show, Events().adType, _showingAdInfo);
    RaiseOnBothHubs(Events().displayed, _showingAdInfo);
}

void LNMediationAdFullscreenAbstract::RaiseDisplayFailed(const MediationAdInfo& info) {
    SendAdEvent(AdAction::FailedShow, Events().adType, info);
    RaiseOnBothHubs(Events().displayFailed, info);
}

void LNMediationAdFullscreenAbstract::TriggerClickedEventImpl() {
    SendAdEvent(AdAction::Clicked, Events().adType, _showingAdInfo);
    RaiseOnBothHubs(Events().clicked, _showingAdInfo);
}

void LNMediationAdFullscreenAbstract::TriggerClosedEventImpl() {
    SendAdEvent(AdAction::Dismissed, Events().adType, _showingAdInfo);
    RaiseOnBothHubs(Events().closed, _showingAdInfo);
}

void LNMediationAdFullscreenAbstract::TriggerImpressionEventImpl() {
    SendAdEvent(AdAction::Impression, Events().adType, _impressionAdInfo);
    // Impressions read _impressionAdInfo rather than _showingAdInfo and add the unit id, so
    // listeners can tell which unit was seen.
    RaiseOnBothHubs(Events().impression, ImpressionArgs{AdUnitId(), _impressionAdInfo});
}

}  // namespace Lumeno::Mediation
