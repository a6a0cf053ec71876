/*
 * Writes and reads dates through one formatter and one parser, which the public methods call with
 * the order of day and month as the only difference. Parsing moves a cursor over the text and
 * collects the date, clock, designator and offset in a Fields record, whose values are
 * range-checked once the whole text has been consumed. A text that names an offset goes through
 * UTC to local time; any other is taken as local already.
 */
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
    // floor rounds towards the past, so the time of day left over is not negative even for dates
    // before 1970, where truncation would pick the following midnight.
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

// Two-digit years fall in the hundred years that end with this one.
constexpr int kTwoDigitYearMax = 2029;

// A cursor over the text being read.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _text.empty(); }
    bool AtDigit() const { return !_text.empty() && std::isdigit(static_cast<unsigned char>(_text.front())); }
    std::string_view Rest() const { return _text; }

    // Reads 1 to `maxDigits` digits; `digits` tells how many there were.
    bool Number(int maxDigits, int& out, int* digits = nullptr) {
        // Digits beyond the limit stay in the text: reading two from 123 gives 12 and leaves the 3
        // for the next step to refuse. The callers ask for nine at most, which keeps the value
        // within an int.
        int count = 0;
        out = 0;
        while (AtDigit() && count < maxDigits) {
            out = out * 10 + (_text.front() - '0');
            _text.remove_prefix(1);
            ++count;
        }
        if (digits) *digits = count;
        return count > 0;
    }

    bool Take(char c) {
        if (_text.empty() || _text.front() != c) return false;
        _text.remove_prefix(1);
        return true;
    }

    // The word must be given in upper case, since only the text is raised before comparing. A
    // mismatch consumes nothing, so another word can be tried at the same place.
    bool TakeWordIgnoringCase(std::string_view word) {
        if (_text.size() < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(_text[i])) != word[i]) return false;
        _text.remove_prefix(word.size());
        return true;
    }

    void SkipBlanks() {
        while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.front())))
            _text.remove_prefix(1);
    }

private:
    // A view into the caller's text, which must outlive the reader.
    std::string_view _text;
};

struct Fields {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    std::optional<int> offsetMinutes;  // set when the text names its offset from UTC
};

// Only tells the two date forms apart, by a hyphen in the fifth place; ReadIsoDate does the full
// check.
bool IsIsoDate(std::string_view text) {
    return text.size() >= 5 && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[3])) && text[4] == '-';
}

// year-month-day
bool ReadIsoDate(Reader& r, Fields& f) {
    int digits = 0;
    return r.Number(4, f.year, &digits) && digits == 4 && r.Take('-') && r.Number(2, f.month) &&
           r.Take('-') && r.Number(2, f.day);
}

// month/day/year, or day/month/year; years of one or two digits take their century from the window.
bool ReadSlashedDate(Reader& r, bool dayFirst, Fields& f) {
    int first = 0, second = 0, digits = 0;
    if (!r.Number(2, first) || !r.Take('/') || !r.Number(2, second) || !r.Take('/') ||
        !r.Number(4, f.year, &digits))
        return false;
    // With the window ending in 2029, 29 becomes 2029 and 30 becomes 1930. Years written with
    // three or four digits stand as they are.
    if (digits <= 2) {
        const int century = kTwoDigitYearMax / 100 * 100;
        f.year += f.year <= kTwoDigitYearMax % 100 ? century : century - 100;
    }
    f.month = dayFirst ? second : first;
    f.day = dayFirst ? first : second;
    return true;
}

// hours:minutes[:seconds[.fraction]]; the fraction of a second is dropped.
bool ReadClock(Reader& r, Fields& f) {
    // Number checks only the count of digits, so 99:99 passes here and is refused by the range
    // check in Parse.
    if (!r.Number(2, f.hour) || !r.Take(':') || !r.Number(2, f.minute)) return false;
    if (!r.Take(':')) return true;
    if (!r.Number(2, f.second)) return false;
    int fraction = 0;
    return !r.Take('.') || r.Number(9, fraction);
}

// AM or PM after a clock of 12 hours.
bool ReadDesignator(Reader& r, Fields& f) {
    // Without a designator the hour is left as a 24-hour one, and that counts as success.
    const bool am = r.TakeWordIgnoringCase("AM");
    const bool pm = !am && r.TakeWordIgnoringCase("PM");
    if (!am && !pm) return true;
    if (f.hour > 12) return false;
    // Twelve counts as zero before PM adds its half day: 12 AM is 0, 12 PM is 12 and 1 PM is 13.
    if (f.hour == 12) f.hour = 0;
    if (pm) f.hour += 12;
    return true;
}

// Z, or +hh:mm / -hh:mm.
bool ReadOffset(Reader& r, Fields& f) {
    if (r.Take('Z') || r.Take('z')) {
        f.offsetMinutes = 0;
        return true;
    }
    const bool plus = r.Take('+');
    // The offset is optional; leaving offsetMinutes unset marks the time as local, unlike Z, which
    // sets it to 0.
    if (!plus && !r.Take('-')) return true;
    int hours = 0, minutes = 0;
    if (!r.Number(2, hours) || (r.Take(':') && !r.Number(2, minutes)) || hours > 14 || minutes > 59)
        return false;
    // The sign covers hours and minutes together, so -05:30 is -330.
    f.offsetMinutes = (plus ? 1 : -1) * (hours * 60 + minutes);
    return true;
}

// Uses the time zone of the process and drops fractions of a second. tm counts years from 1900 and
// months from 0, hence the two corrections.
LocalDateTime ToLocal(system_clock::time_point time) {
    const std::time_t whole = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&whole, &local);
    const year_month_day date{std::chrono::year{local.tm_year + 1900},
                              std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                              std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// The general form of the culture, two-digit years, a 12-hour clock with AM or
// PM, and ISO 8601 (year-month-day, a T or a blank before the clock, fractions
// of a second, Z or an offset, which turn the time into local time).
std::optional<LocalDateTime> Parse(std::string_view text, bool dayFirst) {
    Reader r(text);
    Fields f;
    r.SkipBlanks();
    const bool iso = IsIsoDate(r.Rest());
    if (!(iso ? ReadIsoDate(r, f) : ReadSlashedDate(r, dayFirst, f))) return std::nullopt;
    // A T promises a clock, so a text that ends right after it is refused, while a date followed
    // only by blanks reads as midnight.
    const bool clockFollows = iso && r.Take('T');
    r.SkipBlanks();
    if (clockFollows || r.AtDigit()) {
        if (!ReadClock(r, f)) return std::nullopt;
        r.SkipBlanks();
        if (!ReadDesignator(r, f)) return std::nullopt;
        if (iso && !ReadOffset(r, f)) return std::nullopt;
        r.SkipBlanks();
    }
    // Leftover text makes the whole date invalid; this also catches an offset after a slashed
    // date, which is not read above.
    if (!r.AtEnd()) return std::nullopt;
    const year_month_day date{std::chrono::year{f.year}, std::chrono::month{static_cast<unsigned>(f.month)},
                              std::chrono::day{static_cast<unsigned>(f.day)}};
    // Runs after the designator has been applied, so the hour is already on the 24-hour scale.
    // date.ok() refuses days such as 30 February.
    if (f.year < 1 || !date.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    const auto clock = hours{f.hour} + minutes{f.minute} + seconds{f.second};
    if (!f.offsetMinutes) return local_days{date} + clock;
    // Subtracting the offset gives UTC: 12:00+02:00 is 10:00 UTC, which is then moved to the local
    // zone.
    return ToLocal(sys_days{date} + clock - minutes{*f.offsetMinutes});
}

}  // namespace

LocalDateTime DateFormat::Now() {
    return ToLocal(system_clock::now());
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
