// The static entry of everything the game and the kit report to analytics:
// each call goes to the analytics manager, which raises it on its hub for every
// back-end subscribed to it; with no subscriber (or no manager) it does nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "kit/services/AnalyticsTypes.h"

namespace Lumeno::Analytics {

class AnalyticsCallbacks;

class LNAnalytics {
public:
    static constexpr std::string_view EVENT_ID_SEPARATOR = ":";

    static void NewProgressionEvent(ProgressionStatus status, std::string level, std::string subLevel,
                                    int score);
    static void NewDesignEvent(std::string eventId, float eventValue);
    static void NewDesignEvent(std::string eventId, CustomFields customFields, float eventValue);
    static void NewAdEvent(AdAction adAction, AdType adType, std::string adSdkName, std::string adPlacement);
    // The parts joined by the separator, never after the last.
    static std::string CreateEventId(std::initializer_list<std::string_view> parts);

    static AnalyticsCallbacks& Callbacks();
};

}  // namespace Lumeno::Analytics
