// Where the application keeps its saved data on this machine.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "prefs.sqlite";

// A folder chosen on the command line; it wins over the environment. An empty path clears it.
void SetDataFolderOverride(std::filesystem::path folder);

// The override, else $DREADHOUSE_DATA_DIR, else $XDG_DATA_HOME/dreadhouse, else
// $HOME/.local/share/dreadhouse. Created when missing (a failure is logged).
std::filesystem::path DefaultDataFolder();

// The preference database inside DefaultDataFolder().
std::filesystem::path DefaultPreferencesFile();

}  // namespace engine
