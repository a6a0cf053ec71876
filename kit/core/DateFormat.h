// Local dates and times as text. The invariant form is the general one,
// month/day/year hours:minutes:seconds. The platform's culture carries number
// separators only, so a culture's date order follows them: cultures that write
// a decimal comma write the day first.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Culture.h"

namespace Lumeno::Core {

using LocalDateTime = std::chrono::local_seconds;

class DateFormat {
public:
    static LocalDateTime Now();

    static std::string Invariant(LocalDateTime time);
    static std::string ForCulture(LocalDateTime time, const engine::Culture& culture);

    // Also read: years of two digits, a 12-hour clock with AM/PM and ISO 8601
    // with fractions and offsets. Dates alone read as midnight; nothing when
    // the text is no valid date.
    static std::optional<LocalDateTime> ParseInvariant(std::string_view text);
    static std::optional<LocalDateTime> ParseForCulture(std::string_view text,
                                                        const engine::Culture& culture);
};

}  // namespace Lumeno::Core
