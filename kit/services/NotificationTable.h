// The table of local notifications: one row per line (CR, LF or CRLF), columns
// separated by commas with no quoting. Columns 0 to 3 are the writers' own
// notes; 4 to 10 are id, title, text, hours, minutes, seconds and group. A
// first row whose id column is not a number is a header and is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumeno::Notifications {

struct NotificationRow {
    int id = 0;
    std::string title;
    std::string text;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string group;
};

struct NotificationGroup {
    std::string name;
    std::vector<NotificationRow> rows;
};

struct NotificationTable {
    // In the order in which the groups first appear.
    std::vector<NotificationGroup> groups;
    // A row with fewer than eleven columns ends the reading: its line number, counted from 1.
    std::optional<int> badRow;

    // In the text column this marker stands for a line break.
    static constexpr std::string_view kLineBreakMarker = "<br>";

    static NotificationTable Parse(std::string_view text);
};

}  // namespace Lumeno::Notifications
