#include "kit/core/ValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Lumeno::Core {

namespace {

// The shortest digits that read back to the value, written as the managed
// runtime writes them: plainly while the decimal exponent lies in [-4,
// plainBelow), else as d.dddE+XX.
template <class Number>
std::string ShortestText(Number value, int plainBelow, const engine::Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[48];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, ec == std::errc() ? end : buffer);
    const std::size_t e = scientific.find('e');
    if (e == std::string_view::npos) return std::string(scientific);
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const std::string decimal(1, culture.decimalSeparator);

    std::string text = negative ? "-" : "";
    if (digits == "0") return text + "0";
    if (exponent >= plainBelow || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += decimal + digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += '0';
        return text + std::to_string(magnitude);
    }
    if (exponent < 0)
        return text + "0" + decimal + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + decimal + digits.substr(whole);
}

}  // namespace

std::string FloatText(float value, const engine::Culture& culture) {
    return ShortestText(value, 7, culture);
}

std::string DoubleText(double value, const engine::Culture& culture) {
    return ShortestText(value, 15, culture);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

namespace {
// A sign may lead the number or its exponent, once: "+-5" is no number.
bool SignsInPlace(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '+' && text[i] != '-') continue;
        if (i > 0 && text[i - 1] != 'e' && text[i - 1] != 'E') return false;
    }
    return true;
}
}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    text = TrimBlanks(text);
    if (!SignsInPlace(text)) return std::nullopt;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text, const engine::Culture& culture) {
    if (!SignsInPlace(TrimBlanks(text))) return std::nullopt;
    return culture.ParseDouble(text);
}

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement) {
    if (mark.empty()) return text;
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + replacement.size()))
        text.replace(at, mark.size(), replacement);
    return text;
}

}  // namespace Lumeno::Core
