/*
 * Builds level scene names from numbers and finds the number in a name again, by trying each piece
 * between separators until one parses whole.
 */
#include "game/flow/LevelNames.h"

#include <charconv>
#include <optional>

namespace game {

namespace {

std::optional<int> ParseInteger(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so "+7" loses its sign here; "+-7" keeps it and is
    // refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A piece must be used up to its last character: "7b" and a number too large for int both give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string LevelSceneName(int levelNumber) { return std::string(SCENE_LEVEL_PREFIX) + std::to_string(levelNumber); }

int ParseNamberLevel(std::string_view sceneName) {
    size_t start = 0;
    while (start <= sceneName.size()) {
        size_t stop = sceneName.find_first_of(SCENE_NAME_SEPARATORS, start);
        if (stop == std::string_view::npos) stop = sceneName.size();
        // "Level 7" gives "Level", which fails, then "7", which returns 7.
        if (auto value = ParseInteger(sceneName.substr(start, stop - start))) return *value;
        start = sceneName.find_first_not_of(SCENE_NAME_SEPARATORS, stop);
        if (start == std::string_view::npos) break;
    }
    return 0;
}

}  // namespace game
