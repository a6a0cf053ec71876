/*
 * Keeps preferences readable at once even when the file refuses them. Setters and deletions go
 * through Record or DeleteAll into _pending and _pendingDeleteAll, and WritePending then tries to
 * put all of it into the file in one transaction. Getters ask Pending first and query the table
 * only when nothing waits for the key, so a refused change still reads back. A refusal moves
 * _saving to Waiting or Off; the next change, Save, or RetryPending while Waiting tries again.
 */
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
// Readers rely on this column order: FindValue checks column 0, and the getters then take column
// 1.
constexpr std::string_view kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr std::string_view kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kRemoveAll = "DELETE FROM prefs";
// At the end of a run a busy file may be waited for this long.
constexpr int kSaveBusyMilliseconds = 2000;

bool IsBusy(int code) {
    // The low byte is the primary result code, so extended codes match too: SQLITE_BUSY_SNAPSHOT
    // is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    code &= 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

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

PreferenceStore::PreferenceStore(DatabaseHandle db, Statements statements, std::filesystem::path file,
                                 bool readOnly)
    : _db(std::move(db)), _statements(std::move(statements)), _file(std::move(file)), _readOnly(readOnly) {}

std::unique_ptr<PreferenceStore> PreferenceStore::FromDatabase(DatabaseHandle db, std::filesystem::path file,
                                                               bool readOnly) {
    // Filled by position in the order Statements declares its handles. They share one type, so a
    // swapped pair would still compile.
    Statements statements{PrepareStatement(db.get(), kUpsert), PrepareStatement(db.get(), kSelect),
                          PrepareStatement(db.get(), kHas), PrepareStatement(db.get(), kRemove),
                          PrepareStatement(db.get(), kRemoveAll)};
    if (!statements.upsert || !statements.select || !statements.has || !statements.remove ||
        !statements.removeAll) {
        Log::Error(std::string(kLogPrefix) + "could not prepare statements for " + Describe(file) + ": " +
                   sqlite3_errmsg(db.get()));
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach. After this line db and
    // file are moved from.
    std::unique_ptr<PreferenceStore> store(
        new PreferenceStore(std::move(db), std::move(statements), std::move(file), readOnly));
    if (readOnly) store->SetSaving(Saving::Off, "the file is read-only", false);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& dbFile) {
    OpenedDatabase opened = OpenPreferenceDatabase(dbFile.string());
    if (opened.status == DatabaseStatus::Damaged) {
        // The failed open has already closed its connection, as a handle is passed on only when
        // Ready, so this store no longer holds the file when it is moved.
        const MovedAside aside = MoveDamagedFileAside(dbFile);
        if (aside.moved) {
            Log::Error(std::string(kLogPrefix) + Quoted(dbFile) + " is damaged (" + opened.problem +
                       "); kept it as " + Quoted(aside.to) + " and started a fresh store");
            opened = OpenPreferenceDatabase(dbFile.string());
        } else {
            // The status stays Damaged, so the branch below logs both problems and the store falls
            // back to memory.
            opened.problem += "; could not move it aside: " + aside.error;
        }
    }
    if (opened.status == DatabaseStatus::Ready) {
        // When the statements can't be prepared, FromDatabase has logged it, and control goes on
        // to the in-memory store.
        if (auto store = FromDatabase(std::move(opened.db), dbFile, opened.readOnly)) return store;
    } else {
        Log::Error(std::string(kLogPrefix) + "cannot use " + Quoted(dbFile) + " (" + opened.problem +
                   "); preferences are kept in memory for this run only");
    }

    OpenedDatabase memory = OpenPreferenceDatabase(":memory:");
    if (memory.status != DatabaseStatus::Ready) {
        Log::Error(std::string(kLogPrefix) + "cannot make an in-memory store either: " + memory.problem);
        return nullptr;
    }
    // The empty path is what marks the store as in memory for IsInMemory and Describe.
    return FromDatabase(std::move(memory.db), {}, false);
}

// A key's own entry wins over the waiting delete-all, since WritePending clears the table before
// it writes the entries. After DeleteAll and SetInt("a", 1), "a" reads as 1 and other keys as
// deleted.
const PreferenceStore::PendingChange* PreferenceStore::Pending(std::string_view key) const {
    static const PendingChange kDeleted;
    if (auto it = _pending.find(key); it != _pending.end()) return &it->second;
    return _pendingDeleteAll ? &kDeleted : nullptr;
}

const PreferenceStore::PendingChange* PreferenceStore::PendingOfKind(std::string_view key,
                                                                     PreferenceKind kind) const {
    const PendingChange* change = Pending(key);
    // A deletion has an empty kind, which equals no PreferenceKind, so it gives null just as a
    // value of another kind does.
    return change && change->kind == kind ? change : nullptr;
}

// Leaves the statement on the row, so the caller must read the value before its StatementScope
// resets it. A failed bind or step looks the same as a missing key.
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

void PreferenceStore::SetSaving(Saving saving, std::string_view reason, bool fault) {
    // RetryPending may fail on every frame; without this test each failure would log the same
    // warning again.
    if (saving == _saving) return;
    _saving = saving;
    const std::string file = Describe(_file);
    switch (saving) {
        // Saved is also the starting state, so this is reached only after Waiting or Off.
        case Saving::Saved:
            Log::Info(std::string(kLogPrefix) + "every change is saved in " + file + " again");
            break;
        case Saving::Waiting:
            Log::Warning(std::string(kLogPrefix) + file + " is held by another program (" +
                         std::string(reason) + "); changes are kept and written once it is free");
            break;
        case Saving::Off:
            Log::Write(fault ? LogLevel::Error : LogLevel::Warning,
                       std::string(kLogPrefix) + file + " takes no changes (" + std::string(reason) +
                           "); progress is kept for this run but not saved");
            break;
    }
}

bool PreferenceStore::WriteChange(const std::string& key, const PendingChange& change) {
    // A DELETE that matches no row still ends in SQLITE_DONE, so removing a key the file never had
    // succeeds.
    if (!change.kind) {
        StatementScope remove(_statements.remove.get());
        return Execute(remove, BindText(remove, 1, key));
    }
    StatementScope upsert(_statements.upsert.get());
    int bound = BindText(upsert, 1, key);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert, 2, static_cast<int>(*change.kind));
    if (bound == SQLITE_OK) {
        switch (*change.kind) {
            case PreferenceKind::Int:
                bound = sqlite3_bind_int(upsert, 3, change.intValue);
                break;
            case PreferenceKind::Float:
                bound = sqlite3_bind_double(upsert, 3, change.floatValue);
                break;
            case PreferenceKind::String:
                // BindText does not copy, so the key and text must outlive the step. They stay in
                // _pending, and the scope clears the bindings on return.
                bound = BindText(upsert, 3, change.text);
                break;
        }
    }
    return Execute(upsert, bound);
}

bool PreferenceStore::WritePending() {
    if (_pending.empty() && !_pendingDeleteAll) return true;
    // IMMEDIATE takes the write lock at the start, so a file held by another writer is refused
    // here, before any change is tried.
    bool written = sqlite3_exec(_db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written && _pendingDeleteAll) {
        StatementScope removeAll(_statements.removeAll.get());
        written = Execute(removeAll, SQLITE_OK);
    }
    for (auto it = _pending.begin(); written && it != _pending.end();) {
        if (WriteChange(it->first, it->second)) {
            ++it;
        } else if ((sqlite3_errcode(_db.get()) & 0xff) == SQLITE_TOOBIG) {
            // This change alone cannot be kept: it fails as its own write would, and the rest go on.
            LogFailure("set \"" + it->first + "\"");
            // The entry stays dropped even if the transaction fails later; the others are kept for
            // the next try.
            it = _pending.erase(it);
        } else {
            written = false;
        }
    }
    if (written) written = sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) {
        // Read before the ROLLBACK, which would replace the connection's error code and message
        // with its own.
        const int code = sqlite3_extended_errcode(_db.get());
        const std::string reason = sqlite3_errmsg(_db.get());
        // Autocommit is still on when BEGIN failed, and SQLite turns it back on after errors that
        // roll back by themselves, such as a full disk. A ROLLBACK would then have nothing to end.
        if (!sqlite3_get_autocommit(_db.get()))
            sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // A read-only file is the player's choice; any other refusal is a fault.
        SetSaving(IsBusy(code) ? Saving::Waiting : Saving::Off, reason, (code & 0xff) != SQLITE_READONLY);
        return false;
    }
    // Cleared only once COMMIT has succeeded; until then the entries remain the newest values the
    // getters can find.
    _pending.clear();
    _pendingDeleteAll = false;
    SetSaving(Saving::Saved, {}, false);
    return true;
}

void PreferenceStore::Record(std::string_view key, PendingChange change) {
    auto it = _pending.find(key);
    // One entry per key: a later change replaces a waiting one, so SetInt("a", 1) then SetInt("a",
    // 2) on a busy file writes only 2.
    if (it == _pending.end()) it = _pending.emplace(std::string(key), PendingChange{}).first;
    it->second = std::move(change);
    if (!_readOnly) WritePending();
}

void PreferenceStore::RetryPending() {
    // Off is not retried here, which keeps a failing file from being tried on every frame; the
    // next change or Save still tries it.
    if (_saving == Saving::Waiting) WritePending();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Record(key, {PreferenceKind::Int, value, 0, {}});
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    // Any waiting change settles the answer, even one of another kind. If the file holds the int 5
    // and a string waits for the key, this gives def, not the outdated 5.
    if (Pending(key)) {
        const PendingChange* change = PendingOfKind(key, PreferenceKind::Int);
        return change ? change->intValue : def;
    }
    StatementScope select(_statements.select.get());
    return FindValue(select, key, PreferenceKind::Int) ? sqlite3_column_int(select, 1) : def;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Record(key, {PreferenceKind::Float, 0, value, {}});
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    if (Pending(key)) {
        const PendingChange* change = PendingOfKind(key, PreferenceKind::Float);
        return change ? change->floatValue : def;
    }
    StatementScope select(_statements.select.get());
    if (!FindValue(select, key, PreferenceKind::Float)) return def;
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(select, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    // A float widens to double without loss, so narrowing it gives back the stored value.
    return static_cast<float>(sqlite3_column_double(select, 1));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Record(key, {PreferenceKind::String, 0, 0, std::string(value)});
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    if (Pending(key)) {
        const PendingChange* change = PendingOfKind(key, PreferenceKind::String);
        return change ? change->text : std::string(def);
    }
    StatementScope select(_statements.select.get());
    // The string is copied out before the scope's destructor resets the statement, which would
    // invalidate SQLite's text pointer.
    return FindValue(select, key, PreferenceKind::String) ? ColumnText(select, 1) : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    // Kind plays no part beyond being set, so a key can exist while a getter of another type
    // returns its default.
    if (const PendingChange* change = Pending(key)) return change->kind.has_value();
    StatementScope has(_statements.has.get());
    return BindText(has, 1, key) == SQLITE_OK && sqlite3_step(has) == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // An empty PendingChange has no kind, which marks a deletion and replaces any value waiting
    // for the key.
    Record(key, {});
}

void PreferenceStore::DeleteAll() {
    // Earlier waiting changes would be wiped by the deletion anyway; those recorded afterwards are
    // written on top of it.
    _pending.clear();
    _pendingDeleteAll = true;
    if (!_readOnly) WritePending();
}

bool PreferenceStore::Save() {
    if (!_readOnly && (!_pending.empty() || _pendingDeleteAll)) {
        sqlite3_busy_timeout(_db.get(), kSaveBusyMilliseconds);
        const bool written = WritePending();
        // Back to no waiting, so that later setters and RetryPending can't stall a frame on a busy
        // file.
        sqlite3_busy_timeout(_db.get(), 0);
        if (!written) {
            LogFailure("save " + std::to_string(_pending.size()) + " waiting changes");
            return false;
        }
    }
    // Changes to a read-only file never leave memory, so a single one makes this false.
    if (_readOnly) return _pending.empty() && !_pendingDeleteAll;
    // A passive checkpoint may leave part of the log unfolded and still return SQLITE_OK; those
    // commits stay readable from the log. Without a log, as in memory, it does nothing and
    // succeeds.
    if (sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
        SQLITE_OK)
        return true;
    LogFailure("save");
    return false;
}

}  // namespace engine
