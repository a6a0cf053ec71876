#include "kit/services/LNNotificationsExample.h"

#include <string>

#include "kit/services/LNNotificationCSV.h"
#include "kit/services/LNNotifications.h"
#include "platform/device/Application.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Lumeno::Debug {

using Notifications::LNNotificationCSV;
using Notifications::LNNotifications;

void LNNotificationsExample::SendTestNotification() {
    engine::Log::Info("Test notification scheduled: it shows in " + std::to_string(TEST_DELAY_SECONDS) +
                      " s");
    LNNotifications::CreateTimeIntervalNotifs(TEST_TITLE, TEST_TEXT, LNNotificationCSV::CHANNEL_ID, TEST_ID,
                                              0, 0, TEST_DELAY_SECONDS);
}

void LNNotificationsExample::SendNotifAndCloseApp() {
    SendTestNotification();
    StartRoutine(QuitAfterDelay());
}

engine::Routine LNNotificationsExample::QuitAfterDelay() {
    co_await engine::WaitSeconds(QUIT_DELAY_SECONDS);
    engine::Application::Quit();
}

void LNNotificationsExample::SendNotifFromCSV() {
    auto* table = engine::Engine::Current().FindObjectOfType<LNNotificationCSV>();
    if (!table) {
        engine::Log::Info("No notification table in the scene: nothing to schedule");
        return;
    }
    table->SendAbtestNotification();
}

REGISTER_COMPONENT(LNNotificationsExample);
REGISTER_ACTION(LNNotificationsExample, SendTestNotification);
REGISTER_ACTION(LNNotificationsExample, SendNotifAndCloseApp);
REGISTER_ACTION(LNNotificationsExample, SendNotifFromCSV);

}  // namespace Lumeno::Debug
