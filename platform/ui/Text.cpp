/*
 * Finds the link under a screen point by laying the visible characters out on a grid of equal
 * cells. CharacterAt turns the point into a line and column and walks the text to that cell;
 * FindLinkAt matches the resulting index against the link ranges.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::optional<std::size_t> Text::CharacterAt(const RichText& parsed, Vec2 screenPoint) const {
    const float fontSize = ScreenFontSize();
    if (fontSize <= 0.0f) return std::nullopt;
    Rect rect = ScreenRectOf(gameObject());
    if (!rect.Contains(screenPoint)) return std::nullopt;
    const float advance = fontSize * kAdvance;
    const float lineHeight = fontSize * kLineHeight;
    // At font size 36 a cell is 18 wide, so a width of 100 holds 5. The minimum of 1 lets a
    // rectangle narrower than a cell still show one character per line.
    const auto cellsPerLine = std::max<long>(1, static_cast<long>(std::floor(rect.width / advance)));
    const auto column = static_cast<long>(std::floor((screenPoint.x - rect.x) / advance));
    const auto line = static_cast<long>(std::floor((rect.y + rect.height - screenPoint.y) / lineHeight));
    if (column >= cellsPerLine) return std::nullopt;

    std::size_t index = 0;
    long atLine = 0, atColumn = 0;
    for (char c : parsed.visible) {
        if (IsUtf8Continuation(c)) continue;
        if (c == '\n') {
            ++atLine;
            atColumn = 0;
        } else {
            // Wrapping waits for the next character, so a '\n' right after a full line adds no
            // blank line.
            if (atColumn == cellsPerLine) {
                ++atLine;
                atColumn = 0;
            }
            if (atLine == line && atColumn == column) return index;
            if (atLine > line) return std::nullopt;
            ++atColumn;
        }
        // A line break takes an index though it fills no cell, because Parse counts it in the link
        // bounds too.
        ++index;
    }
    return std::nullopt;
}

float Text::ScreenFontSize() const {
    return _fontSize * UiScaleOf(gameObject());
}

std::optional<std::string> Text::FindLinkAt(Vec2 screenPoint) const {
    RichText parsed = Parsed();
    if (parsed.links.empty()) return std::nullopt;
    auto index = CharacterAt(parsed, screenPoint);
    if (!index) return std::nullopt;
    for (const TextLink& link : parsed.links)
        if (*index >= link.begin && *index < link.end) return link.id;
    return std::nullopt;
}

REGISTER_COMPONENT(Text);

}  // namespace engine
