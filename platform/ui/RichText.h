// Rich-text markup: tags such as <b>, <color=#FF0000> or <link="id"> take no
// room on screen. A tag is '<', an optional '/', a name of letters, then '>'
// or a value ('=...') or attributes (' ...') up to '>'; anything else that
// starts with '<' is shown as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The characters [begin, end) of the visible text, counted in code points.
struct TextLink {
    std::string id;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextLink&) const = default;
};

struct RichText {
    std::string visible;  // UTF-8, markup removed
    std::vector<TextLink> links;

    // Links do not nest: a new <link> ends the open one, and one left open runs to the end.
    static RichText Parse(std::string_view markup);
};

// The second and later bytes of a UTF-8 character; counting the others counts characters.
inline bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace engine
