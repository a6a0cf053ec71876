// A picture: a sprite named by its asset name, tinted by the colour, drawn up
// to a fill amount (0 to 1, for progress bars).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    static void DeclareFields(Fields<Image>& f) {
        DeclareGraphicFields(f);
        f("sprite", &Image::_sprite);
        f("fillAmount", &Image::_fillAmount).Min(0).Max(1);
    }

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    float fillAmount() const { return _fillAmount; }
    // Kept within 0 to 1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace engine
