// The phone's local notification service, as a stand-in: what is scheduled and
// what was cancelled are kept in a file of the data folder
// (LocalNotifications.json), so that a run can be looked at afterwards. With no
// data folder set they are kept in memory for the process.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    // How long after scheduling it appears.
    long long delaySeconds = 0;

    bool operator==(const LocalNotification&) const = default;
};

struct LocalNotificationRecord {
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> cancelled;
};

class LocalNotificationCenter {
public:
    static constexpr const char* kFileName = "LocalNotifications.json";

    // A notification with the id of a pending one replaces it, as on the phone.
    static void Schedule(const LocalNotification& notification);
    static void Cancel(int id);
    static void CancelAll();

    // What the file holds; empty when there is none yet or it cannot be read.
    static LocalNotificationRecord Read();
    // Empty when no data folder is set.
    static std::filesystem::path File();
};

}  // namespace engine
