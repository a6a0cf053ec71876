// Values as the kit writes and reads them in text: floats in a culture, bools
// as "True"/"False", whole numbers with blanks and a sign around the digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Culture.h"

namespace Lumeno::Core {

// The shortest text that reads back to the same number, with the culture's
// decimal separator; exponent notation only for very large or small numbers
// (from 1E+07 for floats, 1E+15 for doubles, below 1E-05 for both).
std::string FloatText(float value, const engine::Culture& culture);
std::string DoubleText(double value, const engine::Culture& culture);
std::string BoolText(bool value);
// Nothing when the text is not a whole number in the range of int.
std::optional<int> ParseInt(std::string_view text);
// The culture's reading of a number; nothing when it is none or carries a sign out of place.
std::optional<double> ParseNumber(std::string_view text, const engine::Culture& culture);
std::string_view TrimBlanks(std::string_view text);
// Every occurrence of `mark`, left to right, replaced; replacements are not searched again.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Lumeno::Core
