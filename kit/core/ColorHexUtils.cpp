/*
 * Converts between hexadecimal text and float colours. Parsing reads eight digits as one 32-bit
 * value, red in the highest byte, and shifts each channel out of it.
 */
#include "kit/core/ColorHexUtils.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/engine/Log.h"

namespace Lumeno::Core {

engine::Color ColorHexUtils::ToColor(std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : text);
    if (digits.size() == 6) digits += DEFAULT_ALPHA;
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first bad character without an error, so the end pointer is checked
    // too: 12G45678 would otherwise pass as 0x12.
    if (digits.size() != 8 || ec != std::errc() || ptr != digits.data() + digits.size()) {
        engine::Log::Warning("[Lumeno] '" + std::string(text) +
                             "' is not a hexadecimal colour; white is used");
        return engine::Color::White();
    }
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string ColorHexUtils::FromColor(engine::Color color) {
    // Clamping keeps a channel within two digits, and adding 0.5 rounds it: 0.5 gives 128, printed
    // as 80.
    auto byte = [](float v) { return static_cast<unsigned>(engine::Clamp01(v) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

}  // namespace Lumeno::Core
