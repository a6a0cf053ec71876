// The game's front to local notifications: each request becomes an event on
// the manager's hub, and is dropped while no provider listens.
#pragma once

#include <string_view>

#include "kit/services/NotificationCallbacks.h"

namespace Lumeno::Notifications {

class LNNotifications {
public:
    static NotificationCallbacks& Callbacks();
    static void CreateTimeIntervalNotifs(std::string_view title, std::string_view text,
                                         std::string_view channelId, int id, int hours, int minutes,
                                         int seconds);
    static void RemoveNotifById(int id);
    static void RemoveAllNotifs();
};

}  // namespace Lumeno::Notifications
