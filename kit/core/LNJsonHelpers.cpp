/*
 * Searches JSON trees, adds values to them and turns single nodes back into plain values. Both add
 * functions check for UTF-8 before they touch the container, so a refused value leaves it
 * unchanged, and both build the new node through NodeFor.
 */
#include "kit/core/LNJsonHelpers.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"

namespace Lumeno::Core {

namespace {
JsonNode NodeFor(const JsonValue& value) {
    return std::visit(
        [](const auto& v) -> JsonNode {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, IntRange>) {
                // The outer braces hold one key and value pair, which makes an object: start 2 and
                // end 5 give {"range":[2,5]}.
                return {{std::string(LNJsonHelpers::RANGE_KEY), JsonNode::array({v.start, v.end})}};
            } else {
                return v;
            }
        },
        value);
}

bool IsUtf8Text(const JsonValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return !text || JsonText::IsUtf8(*text);
}

void ReportNotUtf8(std::string_view what) {
    engine::Log::Error("[Lumeno] JSON: " + std::string(what) + " is not valid UTF-8; nothing is added");
}
}  // namespace

// A stack of the nodes still to visit instead of recursion, so a deep tree cannot overflow the call stack.
const JsonNode* LNJsonHelpers::FindNode(const JsonNode& json, std::string_view key) {
    // These pointers and the returned one point into json, so the result is usable only while the
    // tree lives unchanged.
    std::vector<const JsonNode*> pending{&json};
    while (!pending.empty()) {
        const JsonNode* node = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (node->is_object()) {
            // An object's own key wins over the same key deeper in an earlier child: "k" in
            // {"a":{"k":1},"k":2} gives 2.
            if (auto it = node->find(key); it != node->end()) return &*it;
        }
        const std::size_t firstChild = pending.size();
        for (const auto& child : *node) pending.push_back(&child);
        // The stack pops from the back, so the children are reversed to visit the first one first:
        // "k" in {"a":{"k":1},"b":{"k":2}} gives 1.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
    return nullptr;
}

void LNJsonHelpers::AddObjectToJsonArray(JsonNode& array, const JsonValue& value) {
    if (!array.is_array()) return;
    if (!IsUtf8Text(value)) return ReportNotUtf8("a text added to an array");
    array.push_back(NodeFor(value));
}

void LNJsonHelpers::AddObjectToJsonObject(JsonNode& object, std::string_view key, const JsonValue& value) {
    if (!object.is_object()) return;
    if (!JsonText::IsUtf8(key)) return ReportNotUtf8("a key added to an object");
    if (!IsUtf8Text(value)) return ReportNotUtf8("the text added under '" + std::string(key) + "'");
    // An existing key keeps its place and gets the new value; a new key goes to the end.
    object[std::string(key)] = NodeFor(value);
}

std::optional<JsonNodeValue> LNJsonHelpers::GetObjectFromJsonNode(const JsonNode* node) {
    if (!node) return std::nullopt;
    if (node->is_number()) return node->get<double>();
    if (node->is_boolean()) return node->get<bool>();
    if (node->is_string()) return node->get<std::string>();
    // A JSON null also gets this far and reads as the text "null", unlike a null pointer, which
    // gives nothing.
    if (const auto problem = JsonText::Problem(*node)) {
        engine::Log::Error("[Lumeno] JSON: the node cannot be written as text: " + *problem);
        return std::string();
    }
    return JsonText::Write(*node);
}

}  // namespace Lumeno::Core
