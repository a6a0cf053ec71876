/*
 * Keeps the cache as one file that is read and rewritten whole, with no tree held in memory
 * between calls. AddNode and RemoveNode ensure that the file exists, read it through GetRoot, edit
 * the tree and write it back. Problems go to the error log and not to the caller, who gets no
 * result from a failed change.
 */
#include "kit/services/RemoteConfigCache.h"

#include <string>

#include "kit/core/KitFiles.h"
#include "platform/engine/Log.h"

namespace Lumeno::RemoteConfig {

namespace {
using Core::JsonNode;
using Core::JsonText;

JsonNode NewCache() {
    return {{std::string(RemoteConfigCache::ROOT_KEY), JsonNode::object()}};
}

void ReportError(const std::string& what) {
    engine::Log::Error("[Lumeno] " + RemoteConfigCache::Path().string() + ": " + what);
}

void Write(const JsonNode& json) {
    if (!Core::WriteTextFile(RemoteConfigCache::Path(), JsonText::Write(json)))
        ReportError("the cache cannot be written");
}

// False, with an error log, when the tree cannot be written as it is.
bool Writable(const JsonNode& json, std::string_view what) {
    const auto problem = JsonText::Problem(json);
    if (problem) ReportError(std::string(what) + " is refused: " + *problem);
    return !problem;
}
}  // namespace

std::filesystem::path RemoteConfigCache::Path() {
    return Core::PersistentDataFolder() / FILE_NAME;
}

void RemoteConfigCache::Initialize() {
    std::error_code ignored;
    // This overload reports a file-system error without throwing and returns false, so a new cache
    // is written then too.
    if (!std::filesystem::exists(Path(), ignored)) Write(NewCache());
}

JsonNode RemoteConfigCache::GetRoot() {
    Initialize();
    // Prepared for a read that gives no text at all.
    std::string error =
        "it cannot be read, or is larger than " + std::to_string(Core::MAX_KIT_FILE_BYTES) + " bytes";
    std::optional<JsonNode> root;
    if (const auto text = Core::ReadTextFile(Path())) root = JsonText::Parse(*text, error);
    if (root && root->is_object()) return *root;
    if (root) error = "it is not a JSON object";
    ReportError("the cache is started again: " + error);
    // Only the returned tree is new; the file keeps its content until a later write.
    return NewCache();
}

void RemoteConfigCache::AddNode(const JsonNode& node, std::string_view key) {
    Initialize();
    if (node.is_null()) return;
    // Checked first because the key goes into the next message and into the tree.
    if (!JsonText::IsUtf8(key)) return ReportError("a node is refused: its key is not valid UTF-8");
    // Checked before the file is read, so a refused node leaves the stored content as it was.
    if (!Writable(node, "the node '" + std::string(key) + "'")) return;
    auto root = GetRoot();
    // The node sits at the top level, beside the ROOT_KEY object, and replaces one with the same
    // key.
    root[std::string(key)] = node;
    Write(root);
}

void RemoteConfigCache::RemoveNode(std::string_view key) {
    Initialize();
    if (key.empty()) return;
    auto root = GetRoot();
    root.erase(std::string(key));
    Write(root);
}

bool RemoteConfigCache::IsVariableCached(std::string_view key) {
    Initialize();
    return !key.empty() && GetRoot().contains(key);
}

void RemoteConfigCache::SaveCache(const JsonNode& cacheJson) {
    Initialize();
    // Replaces the whole file and merges nothing. GetRoot accepts only an object, so the tree
    // should be one.
    if (Writable(cacheJson, "the cache")) Write(cacheJson);
}

}  // namespace Lumeno::RemoteConfig
