// A small JSON cache file in the persistent data folder, for remote-configuration providers.
#pragma once

#include <filesystem>
#include <string_view>

#include "kit/core/JsonText.h"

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
    static Core::JsonNode GetRoot();
    // Nothing happens for a null node. A key or a text that is not UTF-8 is refused with an error log.
    static void AddNode(const Core::JsonNode& node, std::string_view key);
    static void RemoveNode(std::string_view key);
    static bool IsVariableCached(std::string_view key);
    // A tree holding a key or a text that is not UTF-8 is refused with an error log; the file stays.
    static void SaveCache(const Core::JsonNode& cacheJson);
};

}  // namespace Lumeno::RemoteConfig
