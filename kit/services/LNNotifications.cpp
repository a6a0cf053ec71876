#include "kit/services/LNNotifications.h"

#include <string>

#include "kit/services/LNNotificationManager.h"

namespace Lumeno::Notifications {

NotificationCallbacks& LNNotifications::Callbacks() {
    return LNNotificationManager::Instance().Callbacks();
}

void LNNotifications::CreateTimeIntervalNotifs(std::string_view title, std::string_view text,
                                               std::string_view channelId, int id, int hours, int minutes,
                                               int seconds) {
    Callbacks().TimeIntervalNotifs.Invoke(
        {std::string(title), std::string(text), std::string(channelId), id, hours, minutes, seconds});
}

void LNNotifications::RemoveNotifById(int id) {
    Callbacks().RemoveNotifById.Invoke(id);
}

void LNNotifications::RemoveAllNotifs() {
    Callbacks().RemoveAllNotifs.Raise();
}

}  // namespace Lumeno::Notifications
