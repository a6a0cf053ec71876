// Keeps a damaged database for inspection by renaming it, with its SQLite side
// files, to a name that no earlier damaged copy uses.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
    bool moved = false;
    std::filesystem::path to;  // the new name of the main file, when moved
    std::string error;         // why not, when not moved
};

// Renames `file` to "<file>.damaged-<UTC time>" (plus "-2", "-3"... when taken).
MovedAside MoveDamagedFileAside(const std::filesystem::path& file);

}  // namespace engine
