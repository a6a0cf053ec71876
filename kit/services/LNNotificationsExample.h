// The notifications panel of the debug overlay: a test notification ten
// seconds ahead (with or without quitting the application, so it can be seen
// arriving from outside), and the content table scheduled again.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Lumeno::Debug {

class LNNotificationsExample final : public engine::Component {
public:
    static constexpr std::string_view TEST_TITLE = "Test Notif";
    static constexpr std::string_view TEST_TEXT = "This a test notification";
    static constexpr int TEST_ID = 1234567890;
    static constexpr int TEST_DELAY_SECONDS = 10;
    static constexpr float QUIT_DELAY_SECONDS = 2.0f;

    void SendTestNotification();
    void SendNotifAndCloseApp();
    void SendNotifFromCSV();

private:
    engine::Routine QuitAfterDelay();
};

}  // namespace Lumeno::Debug
