// JSON as the kit reads and writes it: objects keep their keys in document
// order, reading is bounded in size and depth, texts that are not UTF-8 are
// found before they are written, and writing never throws.
#pragma once

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumeno::Core {

using JsonNode = nlohmann::ordered_json;

class JsonText {
public:
    // Deeper documents are refused: parsing and writing a tree recurse through its depth.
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

    // Bytes that are not UTF-8 are written as U+FFFD, so writing never throws;
    // callers refuse such texts (Problem) before they get here.
    template <class Json>
    static std::string Write(const Json& json) {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Why the tree cannot be written as it is: a key or a text that is not
    // UTF-8, named by where it sits ("/list/0"), or a depth beyond MAX_DEPTH;
    // nothing when it can. Trees made in code are checked with this before they
    // are kept, as parsed ones are bounded by Parse.
    template <class Json>
    static std::optional<std::string> Problem(const Json& json) {
        struct Pending {
            const Json* node;
            std::string at;
            int depth;
        };
        std::vector<Pending> pending;
        pending.push_back({&json, "/", 0});
        while (!pending.empty()) {
            Pending next = std::move(pending.back());
            pending.pop_back();
            if (next.node->is_string()) {
                if (!IsUtf8(next.node->template get_ref<const std::string&>()))
                    return "the text at " + next.at + " is not valid UTF-8";
                continue;
            }
            if (!next.node->is_structured()) continue;
            if (next.depth == MAX_DEPTH)
                return "it nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
            const std::string prefix = next.at == "/" ? "/" : next.at + "/";
            const std::size_t firstChild = pending.size();
            std::size_t index = 0;
            for (auto it = next.node->begin(); it != next.node->end(); ++it, ++index) {
                std::string at = prefix;
                if (next.node->is_object()) {
                    if (!IsUtf8(it.key())) return "a key in " + next.at + " is not valid UTF-8";
                    at += it.key();
                } else {
                    at += std::to_string(index);
                }
                pending.push_back({&*it, std::move(at), next.depth + 1});
            }
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
        }
        return std::nullopt;
    }

    static bool IsUtf8(std::string_view text);

private:
    static bool CheckBounds(std::string_view text, std::string& error);
};

}  // namespace Lumeno::Core
