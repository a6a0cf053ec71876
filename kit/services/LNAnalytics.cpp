#include "kit/services/LNAnalytics.h"

#include "kit/services/AnalyticsCallbacks.h"

namespace Lumeno::Analytics {

// The analytics manager's hub. Until that manager joins the kit the facade
// keeps the hub itself, so the events are raised for whoever subscribes.
AnalyticsCallbacks& LNAnalytics::Callbacks() {
    static AnalyticsCallbacks hub;
    return hub;
}

void LNAnalytics::NewProgressionEvent(ProgressionStatus status, std::string level, std::string subLevel,
                                      int score) {
    auto& hub = Callbacks();
    if (hub.OnSendProgressionEvent.HasSubscribers())
        hub.OnSendProgressionEvent.Raise({status, std::move(level), std::move(subLevel), score});
}

void LNAnalytics::NewDesignEvent(std::string eventId, float eventValue) {
    auto& hub = Callbacks();
    if (hub.OnSendDesignEventSimple.HasSubscribers())
        hub.OnSendDesignEventSimple.Raise({std::move(eventId), eventValue});
}

void LNAnalytics::NewDesignEvent(std::string eventId, CustomFields customFields, float eventValue) {
    auto& hub = Callbacks();
    if (hub.OnSendDesignEventDictio.HasSubscribers())
        hub.OnSendDesignEventDictio.Raise({std::move(eventId), std::move(customFields), eventValue});
}

void LNAnalytics::NewAdEvent(AdAction adAction, AdType adType, std::string adSdkName,
                             std::string adPlacement) {
    auto& hub = Callbacks();
    if (hub.OnSendAdEvent.HasSubscribers())
        hub.OnSendAdEvent.Raise({adAction, adType, std::move(adSdkName), std::move(adPlacement)});
}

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
