// Schedules the game's local notifications from a table in the content
// (NotificationTable): at its first frame it cancels every scheduled
// notification and schedules one row of each group, picked at random.
#pragma once

#include <string>
#include <string_view>

#include "kit/services/NotificationTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Notifications {

class LNNotificationCSV final : public engine::Component {
public:
    static constexpr std::string_view CHANNEL_ID = "channel_id";

    static void DeclareFields(engine::Fields<LNNotificationCSV>& f);

    void Start() override;
    // Cancels everything and schedules again, with a new choice in each group.
    void SendAbtestNotification();

    const NotificationTable& Table() const { return _table; }

private:
    void Parse();

    // The table's file, relative to the content folder.
    std::string _notifsCsvFile;
    NotificationTable _table;
};

}  // namespace Lumeno::Notifications
