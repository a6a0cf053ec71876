// Values as the kit writes and reads them in text: floats in a culture, bools
// as "True"/"False", whole numbers with blanks and a sign around the digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Culture.h"

namespace Lumeno::Core {

// The shortest text that reads back to the same float, with the culture's decimal separator.
std::string FloatText(float value, const engine::Culture& culture);
std::string BoolText(bool value);
// Nothing when the text is not a whole number in the range of int.
std::optional<int> ParseInt(std::string_view text);
std::string_view TrimBlanks(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Lumeno::Core
