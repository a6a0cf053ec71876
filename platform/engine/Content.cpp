#include "platform/engine/Content.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Fields.h"

namespace engine {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("DREADHOUSE_CONTENT_DIR"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(DREADHOUSE_CONTENT_DIR);
    }();
    return root;
}
}  // namespace

const std::filesystem::path& Content::Root() { return RootPath(); }
void Content::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

std::string Content::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Content::LoadBuildList() {
    auto file = Path("Build.json");
    Json j;
    try {
        j = Json::parse(ReadText(file));
    } catch (const Json::exception& e) {
        throw ContentError(file.string() + ": " + e.what());
    }
    if (!j.contains("scenes") || !j["scenes"].is_array()) throw ContentError(file.string() + ": field 'scenes': expected a list");
    std::vector<std::string> scenes;
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) throw ContentError(file.string() + ": field 'scenes': expected scene names");
        scenes.push_back(s.get<std::string>());
    }
    return scenes;
}

}  // namespace engine
