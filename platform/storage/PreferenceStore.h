// Key-value preferences (ints, floats, strings) kept in a SQLite file and
// written through on every change. Main thread only.
//
// A change the file cannot take at once is kept in memory and read from there,
// so nothing of the run is lost: while another program holds the file (busy),
// changes wait and RetryPending writes them, never waiting itself; a read-only
// file keeps this run's changes in memory only. Each of these is logged once,
// as a warning, when it begins.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceDatabase.h"
#include "platform/storage/SqliteHandles.h"

namespace engine {

class PreferenceStore {
public:
    // Never throws. A damaged file is moved aside and replaced by a fresh one; a
    // file that can't be used at all leaves the store in memory for this run.
    // Both are logged as errors. Null only when not even memory can hold a store.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dbFile);

    // A key holds one type: setting another type replaces it, and reading it as
    // another type gives the default.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int def = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float def = 0) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view def = "") const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what waits, then folds the write-ahead log into the file without
    // waiting for readers. Meant for the end of a run: a busy file is waited
    // for a little. False when something could not be saved.
    bool Save();

    // Tries once more to write what waits, without waiting; the app calls it each frame.
    void RetryPending();

    enum class Saving {
        Saved,    // every change is in the file
        Waiting,  // another program holds the file; changes wait in memory
        Off,      // the file takes no changes (read-only, or failing); they last for this run only
    };
    Saving saving() const { return _saving; }

    // True when the file could not be used and values last only for this run.
    bool IsInMemory() const { return _file.empty(); }

private:
    struct Statements {
        StatementHandle upsert, select, has, remove, removeAll;
    };
    // A change not yet in the file; no kind means the key was deleted.
    struct PendingChange {
        std::optional<PreferenceKind> kind;
        int intValue = 0;
        float floatValue = 0;
        std::string text;
    };

    PreferenceStore(DatabaseHandle db, Statements statements, std::filesystem::path file, bool readOnly);
    static std::unique_ptr<PreferenceStore> FromDatabase(DatabaseHandle db, std::filesystem::path file,
                                                         bool readOnly);

    // The change waiting for `key`, as a deletion when every key's deletion waits; null when the
    // file has the key's last word.
    const PendingChange* Pending(std::string_view key) const;
    // The waiting value of `key` when it is of `kind`.
    const PendingChange* PendingOfKind(std::string_view key, PreferenceKind kind) const;
    // Positions `select` on the key's row when it holds a value of `kind`.
    bool FindValue(sqlite3_stmt* select, std::string_view key, PreferenceKind kind) const;
    // Keeps the change and tries to write everything that waits.
    void Record(std::string_view key, PendingChange change);
    // Writes every waiting change in one transaction; on failure they all keep waiting.
    bool WritePending();
    bool WriteChange(const std::string& key, const PendingChange& change);
    // Runs a bound write; false when binding (`bound` is its result) or the write failed.
    static bool Execute(sqlite3_stmt* statement, int bound);
    // Logs the change of state once: a warning, or an error for a `fault`.
    void SetSaving(Saving saving, std::string_view reason, bool fault);
    void LogFailure(std::string_view what) const;

    DatabaseHandle _db;  // declared before the statements, so it is closed after them
    Statements _statements;
    std::filesystem::path _file;  // empty when in memory
    bool _readOnly = false;
    std::map<std::string, PendingChange, std::less<>> _pending;
    bool _pendingDeleteAll = false;  // applied before _pending
    Saving _saving = Saving::Saved;
};

}  // namespace engine
