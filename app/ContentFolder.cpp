/*
 * Looks for the folder that holds Build.json. A folder named by argument or environment is final:
 * if it has no Build.json the caller gets a message, and the search from the executable upwards is
 * not tried.
 */
#include "app/ContentFolder.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kEnvironmentVariable = "DREADHOUSE_CONTENT_DIR";

bool HoldsBuildList(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "Build.json", ignored);
}

std::variant<fs::path, std::string> Checked(const fs::path& folder, const std::string& source) {
    if (HoldsBuildList(folder)) return folder;
    return "the content folder \"" + folder.string() + "\" (" + source + ") has no Build.json";
}

}  // namespace

std::variant<fs::path, std::string> FindContentFolder(const std::string& chosen) {
    if (!chosen.empty()) return Checked(chosen, "--content-dir");
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env)
        return Checked(env, kEnvironmentVariable);
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return "cannot tell where the executable is (" + error.message() + "); use --content-dir";
    // For an executable /a/b/game this tries /a/b/content, then /a/content, then /content.
    for (fs::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (HoldsBuildList(folder / "content")) return folder / "content";
        // The root's parent is the root itself, so the loop would not end without this.
        if (folder == folder.root_path()) break;
    }
    return "no content folder with a Build.json beside " + executable.string() +
           " or above it; use --content-dir or " + kEnvironmentVariable;
}

}  // namespace app
