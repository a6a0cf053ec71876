/*
 * Schedules and cancels local notifications and checks the record kept of them. The record lives
 * in a file in the application's persistent data folder, which UseDataFolder redirects for a test.
 * With no such folder, the record can still be read back but no file may appear. The folder and
 * the record outlast a test, so TearDown clears the record and then restores the folder.
 */
#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/LocalNotificationCenter.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

class LocalNotificationCenterTest : public ::testing::Test {
protected:
    void UseDataFolder(const std::filesystem::path& folder) {
        // Works on a copy of the current info, so the other fields keep their values when it is
        // set again.
        ApplicationInfo info = Application::Info();
        info.persistentDataPath = folder;
        Application::SetInfo(info);
    }
    void TearDown() override {
        // Cancelling comes first, while the test's folder is still set, so the clean-up does not
        // touch the record in the folder used before.
        LocalNotificationCenter::CancelAll();
        UseDataFolder(_before);
    }

    // Read while the fixture is constructed, before a test can redirect the folder.
    std::filesystem::path _before = Application::Info().persistentDataPath;
};

TEST_F(LocalNotificationCenterTest, KeepsScheduledAndCancelledNotificationsInTheDataFolder) {
    testing::TempDirectory data;
    UseDataFolder(data.path());
    LocalNotificationCenter::Schedule({1, "channel", "Come back", "The house waits", 60});
    LocalNotificationCenter::Schedule({2, "channel", "Still there?", "", 120});
    // Reusing id 1 replaces the first entry. With id 2 cancelled below, one scheduled entry is
    // left, carrying the new text.
    LocalNotificationCenter::Schedule({1, "channel", "Come back", "Replaced", 30});
    LocalNotificationCenter::Cancel(2);

    EXPECT_TRUE(std::filesystem::exists(data / LocalNotificationCenter::kFileName));
    const LocalNotificationRecord record = LocalNotificationCenter::Read();
    ASSERT_EQ(record.scheduled.size(), 1u);
    EXPECT_EQ(record.scheduled[0].text, "Replaced");
    ASSERT_EQ(record.cancelled.size(), 1u);
    EXPECT_EQ(record.cancelled[0].id, 2);
}

TEST_F(LocalNotificationCenterTest, WithoutADataFolderNothingIsWrittenWhereTheProcessRuns) {
    testing::TempDirectory workingFolder;
    const auto before = std::filesystem::current_path();
    // An empty data folder joined with a file name gives a relative path, so a stray file would
    // land in the working directory. Moving to an empty folder makes it visible.
    std::filesystem::current_path(workingFolder.path());
    UseDataFolder({});
    LocalNotificationCenter::Schedule({7, "channel", "Title", "Text", 10});

    EXPECT_TRUE(std::filesystem::is_empty(workingFolder.path()));
    ASSERT_EQ(LocalNotificationCenter::Read().scheduled.size(), 1u);
    EXPECT_EQ(LocalNotificationCenter::Read().scheduled[0].id, 7);
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace engine
