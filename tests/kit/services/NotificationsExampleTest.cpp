/*
 * Drives the debug notifications panel inside an engine stepped by hand and checks what reached
 * the recorded LocalNotificationCenter state, the log and the quit request. A test boots the scene
 * first, because Panel dereferences the object it finds without checking for null. With a table,
 * booting already schedules its row, so the table test tells the panel's action apart by the
 * cancellation it leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/services/LNNotificationsExample.h"
#include "platform/device/LocalNotificationCenter.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Debug::LNNotificationsExample;
using engine::LocalNotification;
using engine::LocalNotificationCenter;

// Compared as a whole value, so a change to the id, channel, either text or the ten-second delay
// in the panel fails the tests that use it.
const LocalNotification kTestNotification{1234567890, "channel_id", "Test Notif", "This a test notification",
                                          10};

// The notifications module with the phone's scheduler behind it, the overlay's notifications panel,
// and, when asked, the content's table of one row.
class NotificationsExampleTest : public KitTest {
protected:
    void Boot(bool withTable) {
        ModuleScene scene;
        scene.Add("LNNotificationManager").Add("LNDeviceNotifications").Add("LNNotificationsExample");
        if (withTable) {
            // The unnamed stream closes at the end of this statement, so the row is on disk before
            // the scene is instantiated. It reads as id 7, one hour, group A.
            std::ofstream(data.path() / "notifications.csv") << "n,,,,7,Come back,We miss you,1,0,0,A\n";
            scene.Add("LNNotificationCSV", {{"notifsCsvFile", (data.path() / "notifications.csv").string()}});
        }
        scene.Instantiate(*world);
        Steps(2);
    }
    LNNotificationsExample& Panel() const { return *world->FindObjectOfType<LNNotificationsExample>(); }
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const auto& n : LocalNotificationCenter::Read().scheduled) ids.push_back(n.id);
        return ids;
    }
};

TEST_F(NotificationsExampleTest, TheTestNotificationIsAnnouncedAndScheduledTenSecondsAhead) {
    Boot(false);
    Panel().SendTestNotification();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "in 10 s"));
    EXPECT_EQ(LocalNotificationCenter::Read().scheduled, std::vector<LocalNotification>{kTestNotification});
    EXPECT_FALSE(world->QuitRequested());
}

TEST_F(NotificationsExampleTest, SendAndCloseQuitsTwoSecondsAfterScheduling) {
    Boot(false);
    Panel().SendNotifAndCloseApp();
    EXPECT_EQ(LocalNotificationCenter::Read().scheduled, std::vector<LocalNotification>{kTestNotification});
    Steps(110);  // 1.83 s
    EXPECT_FALSE(world->QuitRequested());
    // 125 frames make 2.08 s, so the two checks bracket the two-second mark without depending on
    // the exact frame.
    Steps(15);
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(NotificationsExampleTest, FromTheTableSchedulesItsRowsAgain) {
    Boot(true);
    // Boot has already scheduled id 7, so seeing it again below proves little without the
    // cancelled entry.
    ASSERT_EQ(ScheduledIds(), std::vector<int>{7});
    Panel().SendNotifFromCSV();
    const auto record = LocalNotificationCenter::Read();
    EXPECT_EQ(ScheduledIds(), std::vector<int>{7});
    ASSERT_EQ(record.cancelled.size(), 1u) << "the table cancels what it had scheduled first";
    EXPECT_EQ(record.cancelled[0].id, 7);
}

TEST_F(NotificationsExampleTest, FromTheTableWithoutOneOnlyLogs) {
    Boot(false);
    Panel().SendNotifFromCSV();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No notification table"));
    EXPECT_TRUE(LocalNotificationCenter::Read().scheduled.empty());
}

}  // namespace
}  // namespace Lumeno::Testing
