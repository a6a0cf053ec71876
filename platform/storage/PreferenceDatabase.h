// Opens the SQLite file behind a preference store and makes sure it holds the
// store's table, telling a damaged file apart from one that merely can't be used.
#pragma once

#include <string>

#include "platform/storage/SqliteHandles.h"

namespace engine {

enum class DatabaseStatus {
    Ready,     // open, checked, table in place
    Damaged,   // not a database, corrupt, or someone else's schema: move it aside
    Unusable,  // can't be opened or written (missing folder, permissions, locked, full)
};

// How a value is stored in the `kind` column; these numbers are part of the file format.
enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

struct OpenedDatabase {
    DatabaseHandle db;  // set only when Ready
    DatabaseStatus status = DatabaseStatus::Unusable;
    std::string problem;  // what went wrong, for the log
    bool readOnly = false;  // Ready, but the file takes no changes
};

// `name` is a file path in UTF-8, or ":memory:". A missing or empty file becomes a new store.
// A file another program holds is waited for a little; the connection returned never waits.
OpenedDatabase OpenPreferenceDatabase(const std::string& name);

}  // namespace engine
