/*
 * Clears the inherited module events first, then the notification events and slots declared by
 * this hub.
 */
#include "kit/services/NotificationCallbacks.h"

namespace Lumeno::Notifications {

void NotificationCallbacks::Clear() {
    ModuleCallbacks::Clear();
    RemoveAllNotifs.Clear();
    RemoveNotifById.Clear();
    GetNotifUserOpenAppWith.Clear();
    TimeIntervalNotifs.Clear();
}

}  // namespace Lumeno::Notifications
