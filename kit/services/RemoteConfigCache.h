// A small JSON cache file in the persistent data folder, for remote-configuration providers.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Lumeno::RemoteConfig {

class RemoteConfigCache {
public:
    static constexpr std::string_view FILE_NAME = "lumeno_remote_config.json";
    // The one key of a new cache file.
    static constexpr std::string_view ROOT_KEY = "remoteConfig";

    static std::filesystem::path Path();
    // Writes a new cache file when there is none. Every operation below does so first.
    static void Initialize();
    // The parsed file; a file that cannot be read as a JSON object reads as a new one, with an error log.
    static nlohmann::json GetRoot();
    // Nothing happens for a null node.
    static void AddNode(const nlohmann::json& node, std::string_view key);
    static void RemoveNode(std::string_view key);
    static bool IsVariableCached(std::string_view key);
    static void SaveCache(const nlohmann::json& cacheJson);
};

}  // namespace Lumeno::RemoteConfig
