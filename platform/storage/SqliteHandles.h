// Owning handles for SQLite connections and statements, used inside the preference store.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Empty handle when SQLite refuses the text; the reason is in sqlite3_errmsg(db).
StatementHandle PrepareStatement(sqlite3* db, std::string_view sql);

// Binds text by length; an empty view may carry a null pointer, which SQLite would store as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

// The column's text with its length (text may hold NUL bytes); empty for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);

// Resets a cached statement when the scope ends, so that a read never keeps its
// snapshot open between calls and the next use starts from clean bindings.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementScope() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

    operator sqlite3_stmt*() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

}  // namespace engine
