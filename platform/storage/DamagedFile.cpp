/*
 * Picks an unused name and renames the database to it, then each side file that exists. The main
 * file goes first, so a failure there leaves all files in place; a later failure returns the new
 * name with `moved` false.
 */
#include "platform/storage/DamagedFile.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string_view>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The journal files SQLite keeps beside a database; a log left behind would be
// replayed into the fresh database that takes the old one's place.
constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Whole seconds only, so two copies made within one second clash and need the number that
    // FreeDamagedName adds.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool AnyExists(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) return true;
    // A leftover side file also makes a name taken: a rename would replace it, or SQLite would
    // pair it with the wrong database.
    for (auto suffix : kSideFileSuffixes)
        if (fs::exists(WithSuffix(file, suffix), ignored)) return true;
    return false;
}

fs::path FreeDamagedName(const fs::path& file) {
    fs::path base = file;
    base += ".damaged-";
    base += UtcStamp();
    fs::path candidate = base;
    for (int n = 2; AnyExists(candidate); ++n) {
        // Starting again from the base gives "-2", then "-3", not "-2-3".
        candidate = base;
        candidate += "-";
        candidate += std::to_string(n);
    }
    return candidate;
}

}  // namespace

MovedAside MoveDamagedFileAside(const fs::path& file) {
    const fs::path target = FreeDamagedName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) return {false, {}, "renaming " + file.string() + ": " + error.message()};
    for (auto suffix : kSideFileSuffixes) {
        const fs::path side = WithSuffix(file, suffix);
        if (!fs::exists(side, error)) continue;
        // SQLite finds side files by the database's name, so the suffix follows the new name and
        // the copy can still be opened with its log.
        fs::rename(side, WithSuffix(target, suffix), error);
        if (error)
            return {false, target,
                    "moved the file to " + target.string() + " but not " + side.string() + ": " +
                        error.message()};
    }
    return {true, target, {}};
}

}  // namespace engine
