/*
 * Splits markup in one pass into the visible text and the links over it. Parse tries ReadTag at
 * each '<'; a recognised tag is skipped whole, and other text is copied byte by byte. Link bounds
 * count code points, not bytes, the same unit Text uses to find a character.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

struct Tag {
    bool closing = false;
    std::string_view name;
    std::string_view value;  // after '=', up to '>'
    std::size_t length = 0;  // of the whole tag, '<' to '>'
};

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Expects text to begin with '<'. The views in the result point into that text and must not
// outlive it.
std::optional<Tag> ReadTag(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, close - 1);
    Tag tag;
    tag.length = close + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && IsLetter(body[nameEnd])) ++nameEnd;
    // A second '<' before the '>' makes the first one plain text, and the scan then reaches the
    // second as a possible tag of its own.
    if (nameEnd == 0 || body.find('<') != std::string_view::npos) return std::nullopt;
    tag.name = body.substr(0, nameEnd);
    std::string_view rest = body.substr(nameEnd);
    if (!rest.empty() && rest.front() != '=' && rest.front() != ' ') return std::nullopt;
    if (!rest.empty() && rest.front() == '=') tag.value = rest.substr(1);
    return tag;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText out;
    std::size_t visibleCount = 0;
    // A flag beside a plain record rather than an optional: g++ 12 at -O3 warns
    // falsely that the optional's contents may be used uninitialised.
    TextLink open;
    bool linkOpen = false;
    auto closeOpenLink = [&] {
        if (!linkOpen) return;
        open.end = visibleCount;
        out.links.push_back(std::move(open));
        linkOpen = false;
    };
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            if (auto tag = ReadTag(markup.substr(i))) {
                if (tag->name == "link") {
                    // Opening and closing link tags both end the current link; a closing one with
                    // no link open changes nothing.
                    closeOpenLink();
                    if (!tag->closing) {
                        // The end is a placeholder until closeOpenLink sets it. A link around "cd"
                        // in "abcd" begins at 2 and ends at 4.
                        open = TextLink{std::string(Unquote(tag->value)), visibleCount, visibleCount};
                        linkOpen = true;
                    }
                }
                i += tag->length;
                continue;
            }
        }
        out.visible += markup[i];
        visibleCount += !IsUtf8Continuation(markup[i]);
        ++i;
    }
    closeOpenLink();
    return out;
}

}  // namespace engine
