/*
 * Wraps preparing, binding and reading text so that lengths are passed explicitly.
 */
#include "platform/storage/SqliteHandles.h"

namespace engine {

StatementHandle PrepareStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused.
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                       nullptr);
    return StatementHandle(statement);
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes no copy: the text must stay unchanged until the binding is cleared or
    // replaced.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace engine
