#include "kit/core/DateFormat.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace Lumeno::Core {

namespace {

using namespace std::chrono;

bool DayFirst(const engine::Culture& culture) {
    return culture.decimalSeparator == ',';
}

std::string Format(LocalDateTime time, bool dayFirst) {
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    const unsigned first = dayFirst ? static_cast<unsigned>(date.day()) : static_cast<unsigned>(date.month());
    const unsigned second =
        dayFirst ? static_cast<unsigned>(date.month()) : static_cast<unsigned>(date.day());
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", first, second,
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

// Reads up to `maxDigits` digits (at least one) into `out`.
bool ReadNumber(std::string_view& text, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    while (!text.empty() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text.front()))) {
        out = out * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
}

std::optional<LocalDateTime> Parse(std::string_view text, bool dayFirst) {
    SkipBlanks(text);
    int first = 0, second = 0, year = 0;
    if (!ReadNumber(text, 2, first) || !Expect(text, '/') || !ReadNumber(text, 2, second) ||
        !Expect(text, '/') || !ReadNumber(text, 4, year))
        return std::nullopt;
    int hour = 0, minute = 0, second_ = 0;
    SkipBlanks(text);
    if (!text.empty()) {
        if (!ReadNumber(text, 2, hour) || !Expect(text, ':') || !ReadNumber(text, 2, minute))
            return std::nullopt;
        if (Expect(text, ':') && !ReadNumber(text, 2, second_)) return std::nullopt;
        SkipBlanks(text);
        if (!text.empty()) return std::nullopt;
    }
    const int month = dayFirst ? second : first;
    const int day = dayFirst ? first : second;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second_ > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second_};
}

}  // namespace

LocalDateTime DateFormat::Now() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const year_month_day date{std::chrono::year{local.tm_year + 1900},
                              std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                              std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string DateFormat::Invariant(LocalDateTime time) {
    return Format(time, false);
}

std::string DateFormat::ForCulture(LocalDateTime time, const engine::Culture& culture) {
    return Format(time, DayFirst(culture));
}

std::optional<LocalDateTime> DateFormat::ParseInvariant(std::string_view text) {
    return Parse(text, false);
}

std::optional<LocalDateTime> DateFormat::ParseForCulture(std::string_view text,
                                                         const engine::Culture& culture) {
    return Parse(text, DayFirst(culture));
}

}  // namespace Lumeno::Core
