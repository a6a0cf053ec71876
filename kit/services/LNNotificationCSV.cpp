#include "kit/services/LNNotificationCSV.h"

#include <exception>

#include "kit/services/LNNotifications.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Lumeno::Notifications {

void LNNotificationCSV::DeclareFields(engine::Fields<LNNotificationCSV>& f) {
    f("notifsCsvFile", &LNNotificationCSV::_notifsCsvFile);
}

void LNNotificationCSV::Start() {
    Parse();
    SendAbtestNotification();
}

void LNNotificationCSV::Parse() {
    try {
        _table = NotificationTable::Parse(engine::Content::ReadText(engine::Content::Path(_notifsCsvFile)));
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Notification table: ") + ex.what());
        return;
    }
    if (_table.badRow) {
        engine::Log::Error("Notification table " + _notifsCsvFile + ": row " +
                           std::to_string(*_table.badRow) +
                           " has fewer than 11 columns; it and the rows after it are not read");
    }
    for (const auto& group : _table.groups) {
        for (const auto& row : group.rows) {
            engine::Log::Info("Notification id: " + std::to_string(row.id) + ", title: " + row.title +
                              ", text: " + row.text + ", delay: " + std::to_string(row.hours) + " h " +
                              std::to_string(row.minutes) + " min " + std::to_string(row.seconds) +
                              " s, group: " + row.group);
        }
    }
}

void LNNotificationCSV::SendAbtestNotification() {
    LNNotifications::RemoveAllNotifs();
    for (const auto& group : _table.groups) {
        const auto& row = group.rows[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(group.rows.size())))];
        LNNotifications::CreateTimeIntervalNotifs(row.title, row.text, CHANNEL_ID, row.id, row.hours,
                                                  row.minutes, row.seconds);
    }
}

REGISTER_COMPONENT(LNNotificationCSV);

}  // namespace Lumeno::Notifications
