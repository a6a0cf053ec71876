#include "platform/storage/PreferenceDatabase.h"

#include <string_view>

namespace engine {

namespace {

constexpr int kSchemaVersion = 1;
// Opening happens before the first frame, so it may wait for another program's write to end.
constexpr int kOpenBusyMilliseconds = 1000;
// No saved value is anywhere near this long; a file that holds a longer one is refused the read
// instead of handing it to the game.
constexpr int kLongestValueBytes = 8 << 20;
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

OpenedDatabase Failure(sqlite3* db, std::string_view during) {
    const int code = sqlite3_errcode(db) & 0xff;
    const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return {nullptr, damaged ? DatabaseStatus::Damaged : DatabaseStatus::Unusable,
            std::string(during) + ": " + sqlite3_errmsg(db)};
}

OpenedDatabase Damaged(std::string problem) {
    return {nullptr, DatabaseStatus::Damaged, std::move(problem)};
}

// Ready when the file passes SQLite's quick structural check.
OpenedDatabase QuickCheck(sqlite3* db) {
    StatementHandle check = PrepareStatement(db, "PRAGMA quick_check(1)");
    if (!check) return Failure(db, "reading the file");
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return Failure(db, "checking the file");
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return Damaged("integrity check failed: " + verdict);
    return {nullptr, DatabaseStatus::Ready, {}};
}

// Ready with `fresh` set when the file holds nothing yet. Reads only, so that a
// file that turns out to be someone else's is left exactly as it was.
OpenedDatabase CheckSchema(sqlite3* db, bool& fresh) {
    StatementHandle query =
        PrepareStatement(db,
                         "SELECT (SELECT count(*) FROM sqlite_schema),"
                         " (SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'),"
                         " (SELECT user_version FROM pragma_user_version)");
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return Failure(db, "reading the schema");
    const int objects = sqlite3_column_int(query.get(), 0);
    const std::string table = ColumnText(query.get(), 1);
    const int version = sqlite3_column_int(query.get(), 2);

    fresh = objects == 0 && version == 0;
    if (!fresh && (version != kSchemaVersion || table != kCreateTable))
        return Damaged("unexpected schema (version " + std::to_string(version) + ")");
    return {nullptr, DatabaseStatus::Ready, {}};
}

OpenedDatabase CreateSchema(sqlite3* db) {
    const std::string create = "BEGIN; " + std::string(kCreateTable) +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Failure(db, "creating the table");
    return {nullptr, DatabaseStatus::Ready, {}};
}

}  // namespace

OpenedDatabase OpenPreferenceDatabase(const std::string& name) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DatabaseHandle db(raw);
    if (!db) return {nullptr, DatabaseStatus::Unusable, "out of memory"};
    if (opened != SQLITE_OK) return Failure(db.get(), "opening");

    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, kLongestValueBytes);
    sqlite3_busy_timeout(db.get(), kOpenBusyMilliseconds);
    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
    bool fresh = false;
    OpenedDatabase result = QuickCheck(db.get());
    if (result.status == DatabaseStatus::Ready) result = CheckSchema(db.get(), fresh);
    if (result.status == DatabaseStatus::Ready && readOnly && fresh)
        result = {nullptr, DatabaseStatus::Unusable, "the file is read-only and holds no store yet"};
    // WAL with synchronous=NORMAL commits without an fsync per write, and a crash
    // of the program still loses nothing that was committed. A read-only file stays as it is.
    // The level is set first so that the switch to WAL, which writes the file's header on a
    // first run, syncs no more than a NORMAL commit does.
    if (result.status == DatabaseStatus::Ready && !readOnly &&
        sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        result = Failure(db.get(), "setting the journal mode");
    if (result.status == DatabaseStatus::Ready && fresh) result = CreateSchema(db.get());
    sqlite3_busy_timeout(db.get(), 0);
    result.readOnly = readOnly;

    if (result.status == DatabaseStatus::Damaged)
        // Leave the damaged file exactly as found; closing would otherwise fold its log into it.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (result.status == DatabaseStatus::Ready) result.db = std::move(db);
    return result;
}

}  // namespace engine
