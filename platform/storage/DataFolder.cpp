#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path dataFolderOverride;

// Unset and empty variables both count as absent.
fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

fs::path ResolveDataFolder() {
    if (!dataFolderOverride.empty()) return dataFolderOverride;
    if (fs::path own = FromEnvironment("DREADHOUSE_DATA_DIR"); !own.empty()) return own;
    // XDG base directories must be absolute; a relative one is ignored.
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "dreadhouse";
    if (fs::path home = FromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "dreadhouse";
    Log::Warning("[DataFolder] neither XDG_DATA_HOME nor HOME is set; using the working directory");
    std::error_code ignored;  // an unreadable working directory leaves a relative path
    return fs::current_path(ignored) / "dreadhouse";
}

}  // namespace

void SetDataFolderOverride(fs::path folder) {
    dataFolderOverride = std::move(folder);
}

fs::path DefaultDataFolder() {
    fs::path folder = ResolveDataFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("[DataFolder] could not create \"" + folder.string() + "\": " + error.message());
    return folder;
}

fs::path DefaultPreferencesFile() {
    return DefaultDataFolder() / kPreferencesFileName;
}

}  // namespace engine
