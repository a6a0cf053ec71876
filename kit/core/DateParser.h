// Reads saved dates: in the invariant culture, else in the device's, else now.
#pragma once

#include <string_view>

#include "kit/core/DateFormat.h"

namespace Lumeno::Core {

class DateParser {
public:
    static LocalDateTime ConvertInvariant(std::string_view text);

private:
    static LocalDateTime ConvertSimple(std::string_view text);
};

}  // namespace Lumeno::Core
