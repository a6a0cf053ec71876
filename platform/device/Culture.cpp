/*
 * Converts doubles to and from text by working in the '.' notation of to_chars and from_chars and
 * swapping the separators of the culture in or out around it.
 */
#include "platform/device/Culture.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
Culture& DeviceCulture() {
    static Culture culture;
    return culture;
}
}  // namespace

const Culture& Culture::Device() { return DeviceCulture(); }
void Culture::SetDevice(Culture culture) { DeviceCulture() = std::move(culture); }

std::string Culture::FormatDouble(double value) const {
    // Handled first because to_chars would write "nan" and "inf" instead of these spellings.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Shortest text that reads back to the same double, as the managed runtime prints.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    std::string normal;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t end = text.size();
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a leading minus but no plus, so the plus is skipped here.
    if (i < end && text[i] == '+') ++i;
    bool seenDecimal = false;
    for (; i < end; ++i) {
        char c = text[i];
        // With ',' as decimal and '.' as group separator, "1.234,5" becomes "1234.5". Once the
        // decimal separator is seen, a group separator is copied through and makes the parse below
        // stop early.
        if (c == decimalSeparator && !seenDecimal) {
            normal += '.';
            seenDecimal = true;
        } else if (c == groupSeparator && !seenDecimal) {
            continue;
        } else {
            normal += c;
        }
    }
    if (normal.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // Leftover characters or a value outside the range of double give no result.
    if (ec != std::errc() || ptr != normal.data() + normal.size()) return std::nullopt;
    return value;
}

}  // namespace engine
