// Where the executable finds the game's content: the folder given on the
// command line, else $DREADHOUSE_CONTENT_DIR, else the first folder named
// "content" holding a Build.json beside the executable or in a folder above
// it (so a build tree inside the checkout, or a copied tree, finds its own).
#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace app {

// The folder, or the message that says why there is none.
std::variant<std::filesystem::path, std::string> FindContentFolder(const std::string& chosen);

}  // namespace app
