/*
 * Converts a value by visiting the variant with one lambda for each type it can hold. ToInt and
 * ToBool return an empty optional when the value has no such form, which leaves the fallback to
 * the caller, while ToText has a text for every type.
 */
#include "kit/services/RemoteValue.h"

#include <cmath>
#include <limits>

#include "kit/core/ValueText.h"

namespace Lumeno::RemoteConfig {

namespace {
// Merges several lambdas into one visitor with overloaded call operators. An exact match wins, so
// an int does not end up in the double or bool lambda.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

std::string ToText(const RemoteValue& value, const engine::Culture& culture) {
    return std::visit(
        Overloaded{[](int v) { return std::to_string(v); },
                   [&](double v) { return Core::DoubleText(v, culture); },
                   [](bool v) { return Core::BoolText(v); }, [](const std::string& v) { return v; }},
        value);
}

std::optional<int> ToInt(const RemoteValue& value) {
    return std::visit(
        Overloaded{[](int v) -> std::optional<int> { return v; },
                   [](double v) -> std::optional<int> {
                       // 2.5 becomes 2 and 3.5 becomes 4.
                       const double rounded = std::nearbyint(v);  // the default mode rounds halves to even
                       // The range is tested after rounding and before the cast, which is
                       // undefined for a double outside int. 2147483647.4 rounds to the largest
                       // int and passes; 2147483647.5 rounds to one more and gives nothing, as do
                       // NaN and the infinities.
                       if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
                           rounded > std::numeric_limits<int>::max())
                           return std::nullopt;
                       return static_cast<int>(rounded);
                   },
                   [](bool v) -> std::optional<int> { return v ? 1 : 0; },
                   [](const std::string& v) { return Core::ParseInt(v); }},
        value);
}

std::optional<bool> ToBool(const RemoteValue& value) {
    return std::visit(Overloaded{[](int v) -> std::optional<bool> { return v != 0; },
                                 [](double v) -> std::optional<bool> { return v != 0.0; },
                                 [](bool v) -> std::optional<bool> { return v; },
                                 [](const std::string& v) -> std::optional<bool> {
                                     // Only the two words count: the text "1" gives nothing,
                                     // although the int 1 gives true.
                                     const auto text = Core::TrimBlanks(v);
                                     if (Core::EqualsIgnoringCase(text, "True")) return true;
                                     if (Core::EqualsIgnoringCase(text, "False")) return false;
                                     return std::nullopt;
                                 }},
                      value);
}

}  // namespace Lumeno::RemoteConfig
