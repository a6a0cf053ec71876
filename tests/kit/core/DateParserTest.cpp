/*
 * Checks dates in two layers. DateFormat turns text into an optional local time, in the invariant
 * month-first order or in a culture's own, and writes it back. DateParser stands on top and gives
 * a date even for unusable text, with log entries that tell how far it had to fall back. The
 * device culture is shared static state, so the DateParser fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "kit/core/DateFormat.h"
#include "kit/core/DateParser.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using namespace std::chrono;
using Core::DateFormat;
using Core::DateParser;
using Core::LocalDateTime;

// Works on local days, so no time zone enters. The date is not checked: a day past the end of the
// month rolls over, and At(2023, 2, 29) would be 1 March.
LocalDateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

const engine::Culture kGerman{"de-DE", ',', '.'};

struct ParseCase {
    const char* text;
    // In both expectations nullopt means that the text has to be refused in that order of day and
    // month.
    std::optional<LocalDateTime> invariant;
    std::optional<LocalDateTime> dayFirst;
};

class DateText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateText, ReadsInTheCulturesOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(DateFormat::ParseInvariant(c.text), c.invariant) << c.text;
    EXPECT_EQ(DateFormat::ParseForCulture(c.text, kGerman), c.dayFirst) << c.text;
}

// With a day above 12 only one order yields a date: 12/24 is refused day first, not read with its
// fields swapped. Two-digit years turn over between 29, read as 2029, and 30, read as 1930. Texts
// that begin with the year read the same in both orders. Fractions of a second are dropped, so
// 09.5 gives 9. With am or PM, 12:30 am is 00:30 and an hour of 13 is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateText,
    ::testing::Values(ParseCase{"12/24/2024 18:05:09", At(2024, 12, 24, 18, 5, 9), std::nullopt},
                      ParseCase{"03/04/2025 00:00:00", At(2025, 3, 4), At(2025, 4, 3)},
                      ParseCase{"3/4/2025 7:30", At(2025, 3, 4, 7, 30), At(2025, 4, 3, 7, 30)},
                      ParseCase{"  02/29/2024  ", At(2024, 2, 29), std::nullopt},
                      ParseCase{"02/29/2023 10:00:00", std::nullopt, std::nullopt},
                      ParseCase{"12/24/2024 24:00:00", std::nullopt, std::nullopt},
                      ParseCase{"01/02/24 10:00:00", At(2024, 1, 2, 10), At(2024, 2, 1, 10)},
                      ParseCase{"1/2/29", At(2029, 1, 2), At(2029, 2, 1)},
                      ParseCase{"1/2/30", At(1930, 1, 2), At(1930, 2, 1)},
                      ParseCase{"12/24/2024 10:00:00 PM", At(2024, 12, 24, 22), std::nullopt},
                      ParseCase{"12/24/2024 12:30 am", At(2024, 12, 24, 0, 30), std::nullopt},
                      ParseCase{"12/24/2024 12:30:00 PM", At(2024, 12, 24, 12, 30), std::nullopt},
                      ParseCase{"12/24/2024 13:00:00 PM", std::nullopt, std::nullopt},
                      ParseCase{"12/24/2024 10:00:00.1234567", At(2024, 12, 24, 10), std::nullopt},
                      ParseCase{"2024-12-24", At(2024, 12, 24), At(2024, 12, 24)},
                      ParseCase{"2024-12-24T18:05:09.5", At(2024, 12, 24, 18, 5, 9),
                                At(2024, 12, 24, 18, 5, 9)},
                      ParseCase{"2024-12-24 18:05", At(2024, 12, 24, 18, 5), At(2024, 12, 24, 18, 5)},
                      ParseCase{"2024-12-24T", std::nullopt, std::nullopt},
                      ParseCase{"2024-13-01", std::nullopt, std::nullopt},
                      ParseCase{"0000-01-01", std::nullopt, std::nullopt},
                      ParseCase{"12/24/2024 10:00 XM", std::nullopt, std::nullopt},
                      ParseCase{"", std::nullopt, std::nullopt}));

// An offset names an instant; it reads as the local time of that instant.
TEST(DateFormatTest, IsoTextWithAnOffsetReadsAsLocalTime) {
    const auto utc = sys_days{year{2024} / 6 / 1} + hours{12};
    const std::time_t whole = system_clock::to_time_t(utc);
    // The expected value goes through the machine's own time zone, so the test holds wherever it
    // runs. The tm fields count years from 1900 and months from 0, hence the corrections.
    std::tm local{};
    localtime_r(&whole, &local);
    const LocalDateTime expected = At(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                      static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min);
    EXPECT_EQ(DateFormat::ParseInvariant("2024-06-01T12:00:00Z"), expected);
    // 14:30 at +02:30 and 07:00 at -05:00 are both 12:00 UTC, the instant built above. An offset
    // of 25 hours is refused.
    EXPECT_EQ(DateFormat::ParseInvariant("2024-06-01T14:30:00.25+02:30"), expected);
    EXPECT_EQ(DateFormat::ParseInvariant("2024-06-01T07:00:00-05:00"), expected);
    EXPECT_EQ(DateFormat::ParseInvariant("2024-06-01T12:00:00+25:00"), std::nullopt);
}

TEST(DateFormatTest, WritesTheGeneralFormWithLeadingZeros) {
    EXPECT_EQ(DateFormat::Invariant(At(2025, 3, 4, 7, 5, 9)), "03/04/2025 07:05:09");
    // For this culture only day and month change places; the slashes and colons stay.
    EXPECT_EQ(DateFormat::ForCulture(At(2025, 3, 4, 7, 5, 9), kGerman), "04/03/2025 07:05:09");
}

class DateParserTest : public ::testing::Test {
protected:
    // Without this, a culture set by one test would change how later tests read their dates.
    void TearDown() override { engine::Culture::SetDevice(engine::Culture::Invariant()); }
    engine::testing::LogCatcher log;
};

TEST_F(DateParserTest, InvariantTextGivesBackTheSameDate) {
    // The written text holds whole seconds, so any fraction is cut off first or the comparison
    // would fail.
    const LocalDateTime now = floor<seconds>(DateFormat::Now());
    EXPECT_EQ(DateParser::ConvertInvariant(DateFormat::Invariant(now)), now);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DateParserTest, DeviceCultureIsTriedWithAWarning) {
    engine::Culture::SetDevice(kGerman);
    // There is no month 24, so the invariant reading fails and the device culture gets its turn.
    // That success costs one warning and no error.
    EXPECT_EQ(DateParser::ConvertInvariant("24/12/2024 18:00:00"), At(2024, 12, 24, 18));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DateParserTest, TextThatIsNoDateGivesNowWithAWarningAndAnError) {
    // The fallback time cannot be known exactly, so it is enclosed between two readings of the
    // clock.
    const LocalDateTime before = DateFormat::Now();
    const LocalDateTime read = DateParser::ConvertInvariant("soon");
    EXPECT_GE(read, before);
    EXPECT_LE(read, DateFormat::Now());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Lumeno::Testing
