// The notifications manager's hub: the scheduling requests a provider serves,
// and the start notice raised once the manager has completed.
#pragma once

#include <string>

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::Notifications {

struct TimeIntervalNotification {
    std::string title;
    std::string text;
    std::string channelId;
    int id = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class NotificationCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> RemoveAllNotifs;
    engine::Slot<int> RemoveNotifById;
    engine::Event<> GetNotifUserOpenAppWith;
    engine::Slot<const TimeIntervalNotification&> TimeIntervalNotifs;

    void Clear() override;
};

}  // namespace Lumeno::Notifications
