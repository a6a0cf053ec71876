#include <gtest/gtest.h>

#include <chrono>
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

LocalDateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

const engine::Culture kGerman{"de-DE", ',', '.'};

struct ParseCase {
    const char* text;
    std::optional<LocalDateTime> invariant;
    std::optional<LocalDateTime> dayFirst;
};

class DateText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateText, ReadsInTheCulturesOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(DateFormat::ParseInvariant(c.text), c.invariant) << c.text;
    EXPECT_EQ(DateFormat::ParseForCulture(c.text, kGerman), c.dayFirst) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateText,
    ::testing::Values(ParseCase{"12/24/2024 18:05:09", At(2024, 12, 24, 18, 5, 9), std::nullopt},
                      ParseCase{"03/04/2025 00:00:00", At(2025, 3, 4), At(2025, 4, 3)},
                      ParseCase{"3/4/2025 7:30", At(2025, 3, 4, 7, 30), At(2025, 4, 3, 7, 30)},
                      ParseCase{"  02/29/2024  ", At(2024, 2, 29), std::nullopt},
                      ParseCase{"02/29/2023 10:00:00", std::nullopt, std::nullopt},
                      ParseCase{"12/24/2024 24:00:00", std::nullopt, std::nullopt},
                      ParseCase{"12/24/2024 10:00:00 PM", std::nullopt, std::nullopt},
                      ParseCase{"2024-12-24", std::nullopt, std::nullopt},
                      ParseCase{"", std::nullopt, std::nullopt}));

TEST(DateFormatTest, WritesTheGeneralFormWithLeadingZeros) {
    EXPECT_EQ(DateFormat::Invariant(At(2025, 3, 4, 7, 5, 9)), "03/04/2025 07:05:09");
    EXPECT_EQ(DateFormat::ForCulture(At(2025, 3, 4, 7, 5, 9), kGerman), "04/03/2025 07:05:09");
}

class DateParserTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Culture::SetDevice(engine::Culture::Invariant()); }
    engine::testing::LogCatcher log;
};

TEST_F(DateParserTest, InvariantTextGivesBackTheSameDate) {
    const LocalDateTime now = floor<seconds>(DateFormat::Now());
    EXPECT_EQ(DateParser::ConvertInvariant(DateFormat::Invariant(now)), now);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DateParserTest, DeviceCultureIsTriedWithAWarning) {
    engine::Culture::SetDevice(kGerman);
    EXPECT_EQ(DateParser::ConvertInvariant("24/12/2024 18:00:00"), At(2024, 12, 24, 18));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DateParserTest, TextThatIsNoDateGivesNowWithAWarningAndAnError) {
    const LocalDateTime before = DateFormat::Now();
    const LocalDateTime read = DateParser::ConvertInvariant("soon");
    EXPECT_GE(read, before);
    EXPECT_LE(read, DateFormat::Now());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Lumeno::Testing
