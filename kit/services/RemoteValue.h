// A remote-configuration value and the conversions the typed reads use.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/device/Culture.h"

namespace Lumeno::RemoteConfig {

using RemoteValue = std::variant<int, double, bool, std::string>;

// Numbers in the culture's form, bools as "True"/"False".
std::string ToText(const RemoteValue& value, const engine::Culture& culture);
// An int as is, a double to the nearest whole number (halves to even), a bool
// as 0 or 1, a text read as a whole number; nothing when that fails.
std::optional<int> ToInt(const RemoteValue& value);
// A bool as is, a number true when not zero, "True"/"False" in any letter case.
std::optional<bool> ToBool(const RemoteValue& value);

}  // namespace Lumeno::RemoteConfig
