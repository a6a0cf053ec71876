#include "game/ui/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace game {

namespace {

// Thousand, million, billion, trillion and on by the short scale.
constexpr std::string_view kSuffixes = "KMBTqQsSONDU";
constexpr int kSuffixCount = static_cast<int>(kSuffixes.size());

std::string Fixed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberFormatter::FormatValue(float num, int defaultDecimals, int formattedDecimals) {
    const bool negative = num < 0.0f;
    double value = std::fabs(static_cast<double>(num));
    const std::string sign = negative ? "-" : "";
    if (value < 1000.0) return sign + Fixed(value, defaultDecimals);
    // Repeated division rather than a logarithm, which can land just below a whole power.
    int n = 0;
    while (value >= 1000.0 && n < kSuffixCount) {
        value /= 1000.0;
        ++n;
    }
    const double rounding = 0.5 * std::pow(10.0, -formattedDecimals);
    if (value + rounding >= 1000.0 && n < kSuffixCount) {
        value /= 1000.0;
        ++n;
    }
    return sign + Fixed(value, formattedDecimals) + kSuffixes[static_cast<size_t>(n - 1)];
}

std::string NumberFormatter::FormatValue(int num) { return FormatValue(static_cast<float>(num), 0, 1); }

}  // namespace game
