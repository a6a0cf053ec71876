/*
 * Turns a saved text into a date and has a result for unreadable text too: ConvertInvariant hands
 * what it cannot read to ConvertSimple, which ends with the current time.
 */
#include "kit/core/DateParser.h"

#include <string>

#include "platform/engine/Log.h"

namespace Lumeno::Core {

LocalDateTime DateParser::ConvertInvariant(std::string_view text) {
    // A text valid in both orders is settled here: 03/04/2024 is 4 March even on a day-first
    // device.
    if (auto date = DateFormat::ParseInvariant(text)) return *date;
    engine::Log::Warning("[Lumeno] Date '" + std::string(text) +
                         "' is not in the invariant form; trying the device's");
    return ConvertSimple(text);
}

LocalDateTime DateParser::ConvertSimple(std::string_view text) {
    if (auto date = DateFormat::ParseForCulture(text, engine::Culture::Device())) return *date;
    engine::Log::Error("[Lumeno] Date '" + std::string(text) +
                       "' could not be read in the device's culture ('" + engine::Culture::Device().name +
                       "'); the current date is used");
    return DateFormat::Now();
}

}  // namespace Lumeno::Core
