/*
 * Finds the content folder, reads files from it and turns their text into JSON. Failures to open,
 * parse or match the expected build list become ContentError with the file's name in front, so
 * callers handle one kind of error. LoadBuildList shows the whole path: folder, text, depth check,
 * parse, then a check of the shape.
 */
#include "platform/engine/Content.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/Fields.h"

namespace engine {

namespace {
std::filesystem::path& RootPath() {
    // The initialiser runs once, so changing the variable after the first call has no effect. An
    // empty variable counts as unset.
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
    // Binary mode keeps the bytes as stored, without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {
// Copying or printing a document recurses as deep as it nests, so a deeper one is refused before it is
// parsed; content nests a few levels.
constexpr int kMaxJsonDepth = 64;

// Counts open brackets outside strings without parsing: {"a": "[["} reaches depth 1, not 3.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Depth 64 passes; the 65th open bracket is refused.
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

Json Content::ParseJson(const std::string& text, const std::string& fileLabel) {
    if (NestsTooDeeply(text))
        throw ContentError(fileLabel + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(fileLabel + ": not valid JSON: " + e.what());
    }
}

std::vector<std::string> Content::LoadBuildList() {
    auto file = Path("Build.json");
    Json j = ParseJson(ReadText(file), file.string());
    // contains() is false for anything but an object, so a top-level list or number gets this
    // error too, before j["scenes"] is touched.
    if (!j.contains("scenes") || !j["scenes"].is_array()) throw ContentError(file.string() + ": field 'scenes': expected a list");
    std::vector<std::string> scenes;
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) throw ContentError(file.string() + ": field 'scenes': expected scene names");
        scenes.push_back(s.get<std::string>());
    }
    return scenes;
}

}  // namespace engine
