// Where content lives: scenes, templates, settings assets, clips and sounds.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
public:
    // The content folder: set by SetRoot, else $DREADHOUSE_CONTENT_DIR, else the source tree's content/.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Path(std::string_view relative) { return Root() / std::string(relative); }
    // Build.json: {"scenes": ["Boot", "Lobby", ...]}, the scenes in build-index order.
    static std::vector<std::string> LoadBuildList();
    // The whole file, or an error naming it.
    static std::string ReadText(const std::filesystem::path& file);
    // The JSON of a content file's text, or an error naming the file.
    static nlohmann::json ParseJson(const std::string& text, const std::string& fileLabel);
};

}  // namespace engine
