/*
 * Turns the table's text into groups of rows: the text is cut into lines, each line into columns,
 * and the columns are converted into a row. The pieces stay views into the caller's text until a
 * row copies them. A short row stops the reading and is reported in badRow, while the groups read
 * before it stay in the result.
 */
#include "kit/services/NotificationTable.h"

#include <algorithm>
#include <charconv>

namespace Lumeno::Notifications {

namespace {

// Parse reads columns by index up to 10, so a row needs at least this many.
constexpr std::size_t kColumns = 11;

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string_view::npos; begin = end + 1)
        parts.push_back(text.substr(begin, end - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

// CRLF, CR and LF each end a line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        if (end == text.size()) break;
        // In "a\r\nb" the break is at 1 and the next line begins at 3, so a CRLF leaves no empty
        // line between.
        begin = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// The whole text must be one number in range: "12" gives 12, while "", " 12" and "12x" give
// nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    std::size_t begin = 0;
    for (std::size_t at;
         (at = text.find(NotificationTable::kLineBreakMarker, begin)) != std::string_view::npos;
         begin = at + NotificationTable::kLineBreakMarker.size()) {
        out.append(text.substr(begin, at - begin)).push_back('\n');
    }
    return out.append(text.substr(begin));
}

}  // namespace

NotificationTable NotificationTable::Parse(std::string_view text) {
    NotificationTable table;
    // An empty text yields one empty line, which is kept and becomes bad row 1.
    auto lines = Lines(text);
    // The break after the last row is no row of its own.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto columns = Split(lines[i], ',');
        if (columns.size() < kColumns) {
            // The header line counts too: a short line right after it is row 2. A blank line
            // between rows has one column and also ends the reading.
            table.badRow = static_cast<int>(i) + 1;
            break;
        }
        // Only the first line can be a header; a later row with an unreadable id is kept with id
        // 0.
        if (i == 0 && !ParseInt(columns[4])) continue;
        NotificationRow row{ParseInt(columns[4]).value_or(0), std::string(columns[5]),
                            WithLineBreaks(columns[6]),       ParseInt(columns[7]).value_or(0),
                            ParseInt(columns[8]).value_or(0), ParseInt(columns[9]).value_or(0),
                            std::string(columns[10])};
        auto group = std::find_if(table.groups.begin(), table.groups.end(),
                                  [&](const NotificationGroup& g) { return g.name == row.group; });
        // Inserting may move the groups, so the iterator is taken again from insert.
        if (group == table.groups.end()) group = table.groups.insert(group, {row.group, {}});
        group->rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace Lumeno::Notifications
