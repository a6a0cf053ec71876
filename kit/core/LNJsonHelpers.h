// Functions over JSON node trees.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Lumeno::Core {

struct IntRange {
    int start = 0;
    int end = 0;
};

// What can be added to a JSON array or object.
using JsonValue = std::variant<bool, std::string, int, double, IntRange>;
// What a JSON node reads as.
using JsonNodeValue = std::variant<double, bool, std::string>;

class LNJsonHelpers {
public:
    // An integer range is written as an object holding [start, end] under this key.
    static constexpr std::string_view RANGE_KEY = "range";

    // The child under key, else the first match among the children, depth first; null when none.
    static const nlohmann::json* FindNode(const nlohmann::json& json, std::string_view key);
    // Nothing is added when the container is not an array (an object).
    static void AddObjectToJsonArray(nlohmann::json& array, const JsonValue& value);
    static void AddObjectToJsonObject(nlohmann::json& object, std::string_view key, const JsonValue& value);
    // A number as a double, a boolean as a bool, any other node as its text; nothing for no node.
    static std::optional<JsonNodeValue> GetObjectFromJsonNode(const nlohmann::json* node);
};

}  // namespace Lumeno::Core
