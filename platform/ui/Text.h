// A text element with rich-text markup and clickable links (<link="id">...</link>).
//
// Layout for hit tests is deliberately simple: every visible character takes a
// cell kAdvance x font size wide and kLineHeight x font size high; lines run
// from the top left corner of the element's rectangle, break at '\n' and wrap
// when the next cell would not fit the rectangle's width. Alignment, word
// wrapping and the glyphs' own widths are not taken into account.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace engine {

class Text final : public Graphic {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    static void DeclareFields(Fields<Text>& f) {
        DeclareGraphicFields(f);
        f("text", &Text::_text);
        f("fontSize", &Text::_fontSize).Min(1).Unit("px");
    }

    // With its markup.
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    // The font size on screen, scaled with the canvas.
    float ScreenFontSize() const;
    void SetFontSize(float size) { _fontSize = size; }

    RichText Parsed() const { return RichText::Parse(_text); }
    // The id of the link under a screen point; nothing when no link is there.
    std::optional<std::string> FindLinkAt(Vec2 screenPoint) const;

private:
    std::optional<std::size_t> CharacterAt(const RichText& parsed, Vec2 screenPoint) const;

    std::string _text;
    float _fontSize = 36.0f;
};

}  // namespace engine
