// The device's number format. Invariant by default; a test or a setting can
// give the phone's own separators so culture-dependent conversions are real.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Culture {
    std::string name = "invariant";
    char decimalSeparator = '.';
    char groupSeparator = ',';

    static Culture Invariant() { return {}; }
    // The device's culture (invariant unless set).
    static const Culture& Device();
    static void SetDevice(Culture culture);

    std::string FormatDouble(double value) const;
    // Accepts group separators and a leading sign; nothing when the text is no number.
    std::optional<double> ParseDouble(std::string_view text) const;
};

}  // namespace engine
