// A record kept as a JSON file in the persistent data folder. T converts to and
// from JSON (nlohmann's to_json and from_json).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/KitFiles.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

template <class T>
class CacheFile {
public:
    static constexpr std::string_view SUFFIX = ".json";
    // The one key of a file made by Create.
    static constexpr std::string_view ROOT_KEY = "cache";

    explicit CacheFile(std::string fileName) : _fileName(std::move(fileName)) {}

    std::filesystem::path Path() const { return PersistentDataFolder() / (_fileName + std::string(SUFFIX)); }
    // The record last written through this object, else the file's.
    std::optional<T> Data() const { return _data ? _data : Read(); }

    // Nothing, with a warning, when the file is missing; with an error when it cannot be read as a T.
    std::optional<T> Read() const {
        const auto text = ReadTextFile(Path());
        if (!text) {
            engine::Log::Warning("[Lumeno] " + Path().string() + ": no cache file");
            return std::nullopt;
        }
        try {
            return nlohmann::json::parse(*text).template get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("[Lumeno] " + Path().string() + ": the cache cannot be read: " + e.what());
            return std::nullopt;
        }
    }

    bool Update(const T& data) {
        _data = data;
        return Write(nlohmann::json(data));
    }

    bool Create() const {
        std::error_code ignored;
        if (std::filesystem::exists(Path(), ignored)) {
            engine::Log::Warning("[Lumeno] " + Path().string() + ": the cache file already exists");
            return false;
        }
        return Write({{std::string(ROOT_KEY), nlohmann::json::object()}});
    }

private:
    bool Write(const nlohmann::json& json) const {
        if (WriteTextFile(Path(), json.dump())) return true;
        engine::Log::Error("[Lumeno] " + Path().string() + ": the cache file cannot be written");
        return false;
    }

    std::string _fileName;
    std::optional<T> _data;
};

}  // namespace Lumeno::Core
