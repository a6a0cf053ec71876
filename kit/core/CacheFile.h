// A record kept as a JSON file in the persistent data folder. T converts to and
// from JSON (nlohmann's to_json and from_json).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/JsonText.h"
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
        std::error_code ignored;
        if (!std::filesystem::exists(Path(), ignored)) {
            engine::Log::Warning("[Lumeno] " + Path().string() + ": no cache file");
            return std::nullopt;
        }
        const auto text = ReadTextFile(Path());
        std::string error =
            "it cannot be read, or is larger than " + std::to_string(MAX_KIT_FILE_BYTES) + " bytes";
        const auto json = text ? JsonText::Parse<nlohmann::json>(*text, error) : std::nullopt;
        if (!json) {
            engine::Log::Error("[Lumeno] " + Path().string() + ": the cache cannot be read: " + error);
            return std::nullopt;
        }
        try {
            return json->template get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("[Lumeno] " + Path().string() + ": the cache cannot be read: " + e.what());
            return std::nullopt;
        }
    }

    // A record holding a text that is not UTF-8 is refused with an error log; the file stays.
    bool Update(const T& data) {
        const nlohmann::json json(data);
        if (const auto problem = JsonText::Problem(json)) {
            engine::Log::Error("[Lumeno] " + Path().string() + ": the record is refused: " + *problem);
            return false;
        }
        _data = data;
        return Write(json);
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
        if (WriteTextFile(Path(), JsonText::Write(json))) return true;
        engine::Log::Error("[Lumeno] " + Path().string() + ": the cache file cannot be written");
        return false;
    }

    std::string _fileName;
    std::optional<T> _data;
};

}  // namespace Lumeno::Core
