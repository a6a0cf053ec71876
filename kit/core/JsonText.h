// JSON as the kit reads and writes it: objects keep their keys in document
// order, reading is bounded in size and depth, texts that are not UTF-8 are
// found before they are written, and writing never throws.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Lumeno::Core {

using JsonNode = nlohmann::ordered_json;

class JsonText {
public:
    // Deeper documents are refused: reading, searching and writing a tree walk its depth.
    static constexpr int MAX_DEPTH = 256;
    static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;

    // Nothing when the text is not one JSON document within the bounds; `error` then says why.
    template <class Json = JsonNode>
    static std::optional<Json> Parse(std::string_view text, std::string& error) {
        if (!CheckBounds(text, error)) return std::nullopt;
        Json parsed = Json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            error = "it is not valid JSON";
            return std::nullopt;
        }
        return parsed;
    }

    // Bytes that are not UTF-8 are written as U+FFFD; callers refuse such texts before they get here.
    template <class Json>
    static std::string Write(const Json& json) {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Where the first key or text of the tree that is not UTF-8 sits, as a path ("/list/0",
    // "/list (a key)"); nothing when every one is.
    template <class Json>
    static std::optional<std::string> FindInvalidText(const Json& json, const std::string& at = "") {
        if (json.is_string()) {
            if (IsUtf8(json.template get_ref<const std::string&>())) return std::nullopt;
            return at.empty() ? "/" : at;
        }
        if (json.is_object()) {
            for (const auto& [key, child] : json.items()) {
                if (!IsUtf8(key)) return (at.empty() ? "/" : at) + " (a key)";
                if (auto found = FindInvalidText(child, at + "/" + key)) return found;
            }
        } else if (json.is_array()) {
            for (std::size_t i = 0; i < json.size(); ++i)
                if (auto found = FindInvalidText(json[i], at + "/" + std::to_string(i))) return found;
        }
        return std::nullopt;
    }

    static bool IsUtf8(std::string_view text);

private:
    static bool CheckBounds(std::string_view text, std::string& error);
};

}  // namespace Lumeno::Core
