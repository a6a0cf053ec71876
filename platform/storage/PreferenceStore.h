// Key-value preferences (ints, floats, strings) kept in a SQLite file and
// written through on every change. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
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

    // Every change is already committed; this also folds the write-ahead log
    // into the file, without waiting for readers. False when that fails.
    bool Save();

    // True when the file could not be used and values last only for this run.
    bool IsInMemory() const { return _file.empty(); }

private:
    struct Statements {
        StatementHandle upsert, select, has, remove, removeAll;
    };

    PreferenceStore(DatabaseHandle db, Statements statements, std::filesystem::path file);
    static std::unique_ptr<PreferenceStore> FromDatabase(DatabaseHandle db, std::filesystem::path file);

    // Positions `select` on the key's row when it holds a value of `kind`.
    bool FindValue(sqlite3_stmt* select, std::string_view key, PreferenceKind kind) const;
    // Binds key and kind beside the value already bound (`valueBound` is that bind's result) and writes.
    void WriteValue(sqlite3_stmt* upsert, std::string_view key, PreferenceKind kind, int valueBound);
    // Runs a bound write; false when binding (`bound` is its result) or the write failed.
    static bool Execute(sqlite3_stmt* statement, int bound);
    void LogFailure(std::string_view what) const;

    DatabaseHandle _db;  // declared before the statements, so it is closed after them
    Statements _statements;
    std::filesystem::path _file;  // empty when in memory
};

}  // namespace engine
