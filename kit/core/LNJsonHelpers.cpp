#include "kit/core/LNJsonHelpers.h"

namespace Lumeno::Core {

namespace {
nlohmann::json NodeFor(const JsonValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, IntRange>) {
                return {{std::string(LNJsonHelpers::RANGE_KEY), nlohmann::json::array({v.start, v.end})}};
            } else {
                return v;
            }
        },
        value);
}
}  // namespace

const nlohmann::json* LNJsonHelpers::FindNode(const nlohmann::json& json, std::string_view key) {
    if (json.is_object()) {
        if (auto it = json.find(key); it != json.end()) return &*it;
    }
    if (!json.is_structured()) return nullptr;
    for (const auto& child : json) {
        if (const auto* found = FindNode(child, key)) return found;
    }
    return nullptr;
}

void LNJsonHelpers::AddObjectToJsonArray(nlohmann::json& array, const JsonValue& value) {
    if (array.is_array()) array.push_back(NodeFor(value));
}

void LNJsonHelpers::AddObjectToJsonObject(nlohmann::json& object, std::string_view key,
                                          const JsonValue& value) {
    if (object.is_object()) object[std::string(key)] = NodeFor(value);
}

std::optional<JsonNodeValue> LNJsonHelpers::GetObjectFromJsonNode(const nlohmann::json* node) {
    if (!node) return std::nullopt;
    if (node->is_number()) return node->get<double>();
    if (node->is_boolean()) return node->get<bool>();
    if (node->is_string()) return node->get<std::string>();
    return node->dump();
}

}  // namespace Lumeno::Core
