// Colours as hexadecimal text: RRGGBB or RRGGBBAA, with or without a hash sign.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace Lumeno::Core {

class ColorHexUtils {
public:
    // The alpha given to six-digit colours.
    static constexpr std::string_view DEFAULT_ALPHA = "FF";

    // White, with a warning, for a text that is not six or eight hexadecimal digits.
    static engine::Color ToColor(std::string_view text);
    // Six upper-case digits RRGGBB; the alpha is dropped.
    static std::string FromColor(engine::Color color);
};

}  // namespace Lumeno::Core
