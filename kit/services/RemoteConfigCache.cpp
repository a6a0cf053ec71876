#include "kit/services/RemoteConfigCache.h"

#include <string>

#include "kit/core/KitFiles.h"
#include "platform/engine/Log.h"

namespace Lumeno::RemoteConfig {

namespace {
nlohmann::json NewCache() {
    return {{std::string(RemoteConfigCache::ROOT_KEY), nlohmann::json::object()}};
}

void Write(const nlohmann::json& json) {
    if (!Core::WriteTextFile(RemoteConfigCache::Path(), json.dump()))
        engine::Log::Error("[Lumeno] " + RemoteConfigCache::Path().string() +
                           ": the cache cannot be written");
}
}  // namespace

std::filesystem::path RemoteConfigCache::Path() {
    return Core::PersistentDataFolder() / FILE_NAME;
}

void RemoteConfigCache::Initialize() {
    std::error_code ignored;
    if (!std::filesystem::exists(Path(), ignored)) Write(NewCache());
}

nlohmann::json RemoteConfigCache::GetRoot() {
    Initialize();
    const auto text = Core::ReadTextFile(Path());
    auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (root.is_object()) return root;
    engine::Log::Error("[Lumeno] " + Path().string() +
                       ": the cache is not a JSON object; it is started again");
    return NewCache();
}

void RemoteConfigCache::AddNode(const nlohmann::json& node, std::string_view key) {
    if (node.is_null()) return;
    auto root = GetRoot();
    root[std::string(key)] = node;
    Write(root);
}

void RemoteConfigCache::RemoveNode(std::string_view key) {
    if (key.empty()) return;
    auto root = GetRoot();
    root.erase(std::string(key));
    Write(root);
}

bool RemoteConfigCache::IsVariableCached(std::string_view key) {
    return !key.empty() && GetRoot().contains(key);
}

void RemoteConfigCache::SaveCache(const nlohmann::json& cacheJson) {
    Initialize();
    Write(cacheJson);
}

}  // namespace Lumeno::RemoteConfig
