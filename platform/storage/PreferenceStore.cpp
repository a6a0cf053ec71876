#include "platform/storage/PreferenceStore.h"

#include <limits>

#include "platform/engine/Log.h"
#include "platform/storage/DamagedFile.h"

namespace engine {

namespace {

constexpr std::string_view kLogPrefix = "[PreferenceStore] ";

// Each write is one statement, which SQLite runs as its own transaction.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr std::string_view kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr std::string_view kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kRemoveAll = "DELETE FROM prefs";

std::string Quoted(const std::filesystem::path& file) {
    std::string quoted(1, '"');
    quoted += file.string();
    quoted += '"';
    return quoted;
}

std::string Describe(const std::filesystem::path& file) {
    return file.empty() ? "the in-memory store" : Quoted(file);
}

}  // namespace

PreferenceStore::PreferenceStore(DatabaseHandle db, Statements statements, std::filesystem::path file)
    : _db(std::move(db)), _statements(std::move(statements)), _file(std::move(file)) {}

std::unique_ptr<PreferenceStore> PreferenceStore::FromDatabase(DatabaseHandle db,
                                                               std::filesystem::path file) {
    Statements statements{PrepareStatement(db.get(), kUpsert), PrepareStatement(db.get(), kSelect),
                          PrepareStatement(db.get(), kHas), PrepareStatement(db.get(), kRemove),
                          PrepareStatement(db.get(), kRemoveAll)};
    if (!statements.upsert || !statements.select || !statements.has || !statements.remove ||
        !statements.removeAll) {
        Log::Error(std::string(kLogPrefix) + "could not prepare statements for " + Describe(file) + ": " +
                   sqlite3_errmsg(db.get()));
        return nullptr;
    }
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::move(db), std::move(statements), std::move(file)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& dbFile) {
    OpenedDatabase opened = OpenPreferenceDatabase(dbFile.string());
    if (opened.status == DatabaseStatus::Damaged) {
        const MovedAside aside = MoveDamagedFileAside(dbFile);
        if (aside.moved) {
            Log::Error(std::string(kLogPrefix) + Quoted(dbFile) + " is damaged (" + opened.problem +
                       "); kept it as " + Quoted(aside.to) + " and started a fresh store");
            opened = OpenPreferenceDatabase(dbFile.string());
        } else {
            opened.problem += "; could not move it aside: " + aside.error;
        }
    }
    if (opened.status == DatabaseStatus::Ready) {
        if (auto store = FromDatabase(std::move(opened.db), dbFile)) return store;
    } else {
        Log::Error(std::string(kLogPrefix) + "cannot use " + Quoted(dbFile) + " (" + opened.problem +
                   "); preferences are kept in memory for this run only");
    }

    OpenedDatabase memory = OpenPreferenceDatabase(":memory:");
    if (memory.status != DatabaseStatus::Ready) {
        Log::Error(std::string(kLogPrefix) + "cannot make an in-memory store either: " + memory.problem);
        return nullptr;
    }
    return FromDatabase(std::move(memory.db), {});
}

bool PreferenceStore::FindValue(sqlite3_stmt* select, std::string_view key, PreferenceKind kind) const {
    return BindText(select, 1, key) == SQLITE_OK && sqlite3_step(select) == SQLITE_ROW &&
           sqlite3_column_int(select, 0) == static_cast<int>(kind);
}

bool PreferenceStore::Execute(sqlite3_stmt* statement, int bound) {
    return bound == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE;
}

void PreferenceStore::LogFailure(std::string_view what) const {
    Log::Error(std::string(kLogPrefix) + "could not " + std::string(what) + " in " + Describe(_file) + ": " +
               sqlite3_errmsg(_db.get()));
}

void PreferenceStore::WriteValue(sqlite3_stmt* upsert, std::string_view key, PreferenceKind kind,
                                 int valueBound) {
    int bound = valueBound;
    if (bound == SQLITE_OK) bound = BindText(upsert, 1, key);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert, 2, static_cast<int>(kind));
    if (!Execute(upsert, bound)) LogFailure("set \"" + std::string(key) + "\"");
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    StatementScope upsert(_statements.upsert.get());
    WriteValue(upsert, key, PreferenceKind::Int, sqlite3_bind_int(upsert, 3, value));
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    StatementScope select(_statements.select.get());
    return FindValue(select, key, PreferenceKind::Int) ? sqlite3_column_int(select, 1) : def;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    StatementScope upsert(_statements.upsert.get());
    WriteValue(upsert, key, PreferenceKind::Float, sqlite3_bind_double(upsert, 3, value));
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    StatementScope select(_statements.select.get());
    if (!FindValue(select, key, PreferenceKind::Float)) return def;
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(select, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(select, 1));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    StatementScope upsert(_statements.upsert.get());
    WriteValue(upsert, key, PreferenceKind::String, BindText(upsert, 3, value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    StatementScope select(_statements.select.get());
    return FindValue(select, key, PreferenceKind::String) ? ColumnText(select, 1) : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    StatementScope has(_statements.has.get());
    return BindText(has, 1, key) == SQLITE_OK && sqlite3_step(has) == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    StatementScope remove(_statements.remove.get());
    if (!Execute(remove, BindText(remove, 1, key))) LogFailure("delete \"" + std::string(key) + "\"");
}

void PreferenceStore::DeleteAll() {
    StatementScope removeAll(_statements.removeAll.get());
    if (!Execute(removeAll, SQLITE_OK)) LogFailure("delete every key");
}

bool PreferenceStore::Save() {
    if (sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
        SQLITE_OK)
        return true;
    LogFailure("save");
    return false;
}

}  // namespace engine
