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
    // A fresh file is made at synchronous=OFF (the switch to WAL, which writes the file's header,
    // and the table's commit), which saves a first run four syncs; the connection then goes back
    // to NORMAL for every value. OFF only gives up ordering against the disk: every write is the
    // system's once made, so a kill at any moment still leaves a whole store with every commit
    // that returned. A power cut during the first run can lose the unsynced creation, leaving an
    // empty file, which opens as a fresh store, or a torn one, which is set aside as damaged for
    // a fresh one. The values after it are committed at NORMAL as before; until the first
    // checkpoint syncs the log, NORMAL leaves them unsynced too, so a power cut can take those
    // either way.
    if (result.status == DatabaseStatus::Ready && !readOnly &&
        sqlite3_exec(db.get(), fresh ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        result = Failure(db.get(), "setting the sync level");
    if (result.status == DatabaseStatus::Ready && !readOnly &&
        sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        result = Failure(db.get(), "setting the journal mode");
    if (result.status == DatabaseStatus::Ready && fresh) result = CreateSchema(db.get());
    if (result.status == DatabaseStatus::Ready && fresh &&
        sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        result = Failure(db.get(), "setting the sync level");
    sqlite3_busy_timeout(db.get(), 0);
    result.readOnly = readOnly;

    if (result.status == DatabaseStatus::Damaged)
        // Leave the damaged file exactly as found; closing would otherwise fold its log into it.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (result.status == DatabaseStatus::Ready) result.db = std::move(db);
    return result;
}

}  // namespace engine
