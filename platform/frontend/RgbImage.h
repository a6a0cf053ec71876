// A picture as 8-bit RGB rows from the top: what the window showed.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::frontend {

struct RgbColor {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const RgbColor&) const = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

    RgbColor At(int x, int y) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

}  // namespace engine::frontend
