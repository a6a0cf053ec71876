/*
 * Packs the arguments of each report into an event struct and hands it to the matching method of
 * the analytics manager, if there is one. Texts are taken by value and moved into the struct, so
 * callers may pass temporaries.
 */
#include "kit/services/LNAnalytics.h"

#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalyticsManager.h"

namespace Lumeno::Analytics {

namespace {

// A manager that does not exist has no subscribers: the call is dropped
// without making one (and without the consent chain it would pull in).
template <class Args>
void Send(void (LNAnalyticsManager::*send)(const Args&), Args args) {
    if (LNAnalyticsManager* manager = LNAnalyticsManager::Existing()) (manager->*send)(args);
}

}  // namespace

AnalyticsCallbacks& LNAnalytics::Callbacks() {
    // Goes through Instance, not Existing as Send does: a subscriber needs a hub to attach to even
    // before the manager is in use.
    return LNAnalyticsManager::Instance().Callbacks();
}

void LNAnalytics::NewProgressionEvent(ProgressionStatus status, std::string level, std::string subLevel,
                                      int score) {
    Send(&LNAnalyticsManager::SendProgressionEvent,
         ProgressionEventArgs{status, std::move(level), std::move(subLevel), score});
}

void LNAnalytics::NewDesignEvent(std::string eventId, float eventValue) {
    Send(&LNAnalyticsManager::SendDesignEventSimple, DesignEventSimpleArgs{std::move(eventId), eventValue});
}

void LNAnalytics::NewDesignEvent(std::string eventId, CustomFields customFields, float eventValue) {
    Send(&LNAnalyticsManager::SendDesignEventDictio,
         DesignEventDictioArgs{std::move(eventId), std::move(customFields), eventValue});
}

void LNAnalytics::NewAdEvent(AdAction adAction, AdType adType, std::string adSdkName,
                             std::string adPlacement) {
    Send(&LNAnalyticsManager::SendAdEvent,
         AdEventArgs{adAction, adType, std::move(adSdkName), std::move(adPlacement)});
}

// The parts "Level", "3", "Win" give "Level:3:Win". An empty part keeps its place, so "A", "", "B"
// give "A::B"; an empty list gives an empty id.
std::string LNAnalytics::CreateEventId(std::initializer_list<std::string_view> parts) {
    std::string id;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) id += EVENT_ID_SEPARATOR;
        id += part;
        first = false;
    }
    return id;
}

}  // namespace Lumeno::Analytics
