// Functions over JSON node trees. Objects keep their keys in document order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kit/core/JsonText.h"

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

    // The child under key, else the first match among the children in document order, depth first;
    // null when none.
    static const JsonNode* FindNode(const JsonNode& json, std::string_view key);
    // Nothing is added when the container is not an array (an object), or when a key or a text is not
    // UTF-8 (with an error log).
    static void AddObjectToJsonArray(JsonNode& array, const JsonValue& value);
    static void AddObjectToJsonObject(JsonNode& object, std::string_view key, const JsonValue& value);
    // A number as a double, a boolean as a bool, any other node as its text; nothing for no node.
    // A tree that cannot be written (JsonText::Problem) gives an empty text with an error log.
    static std::optional<JsonNodeValue> GetObjectFromJsonNode(const JsonNode* node);
};

}  // namespace Lumeno::Core
