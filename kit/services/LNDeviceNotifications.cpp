/*
 * Connects the notification hub to the platform's local notification center. InitializeCallbacks
 * attaches the start, cancel and schedule handlers together, and ClearInitialization detaches the
 * same four. The handlers for cancelling and scheduling keep no state of their own and pass each
 * request straight on.
 */
#include "kit/services/LNDeviceNotifications.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNNotificationManager.h"
#include "platform/device/LocalNotificationCenter.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Notifications {

namespace {
// The factors are long long so that the delay is computed in that type, not in int.
constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 60 * kSecondsPerMinute;
}  // namespace

Core::ILNModuleParent* LNDeviceNotifications::Parent() const {
    return &LNNotificationManager::Instance();
}

engine::Color LNDeviceNotifications::LogColor() const {
    return Core::LNDebugSettings::settings().Notifications;
}

void LNDeviceNotifications::InitializeCallbacks() {
    auto& hub = LNNotificationManager::Instance().Callbacks();
    _start = hub.Initialization.Subscribe(*this, [this] { Initialize(); });
    _removeAll = hub.RemoveAllNotifs.Subscribe(*this, [] { engine::LocalNotificationCenter::CancelAll(); });
    // Set fills a callback slot and returns no subscription to keep, unlike the two events above.
    hub.RemoveNotifById.Set([](int id) { engine::LocalNotificationCenter::Cancel(id); });
    // The three parts are added into one delay in seconds: 1 hour, 30 minutes and 15 seconds give
    // 3600 + 1800 + 15 = 5415.
    hub.TimeIntervalNotifs.Set([](const TimeIntervalNotification& n) {
        engine::LocalNotificationCenter::Schedule(
            {n.id, n.channelId, n.title, n.text,
             n.hours * kSecondsPerHour + n.minutes * kSecondsPerMinute + n.seconds});
    });
}

// The events are released by their stored subscriptions, the two slots by emptying them.
void LNDeviceNotifications::ClearInitialization() {
    auto& hub = LNNotificationManager::Instance().Callbacks();
    hub.Initialization.Unsubscribe(_start);
    hub.RemoveAllNotifs.Unsubscribe(_removeAll);
    hub.RemoveNotifById.Clear();
    hub.TimeIntervalNotifs.Clear();
}

REGISTER_COMPONENT(LNDeviceNotifications);

}  // namespace Lumeno::Notifications
