/*
 * Runs a table of values through NumberFormatter::FormatValue and compares the text, then checks
 * the integer form's default decimals.
 */
#include <gtest/gtest.h>

#include "game/ui/NumberFormatter.h"

namespace game {
namespace {

struct FormatCase {
    float value;
    int defaultDecimals;
    int formattedDecimals;
    const char* text;
};

class NumberFormatterTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatterTest, Formats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::FormatValue(c.value, c.defaultDecimals, c.formattedDecimals), c.text);
}

// 999960 is 999.96 thousands, which one decimal would round to 1000.0K. Negative values pick their
// letter by magnitude.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatterTest,
    ::testing::Values(FormatCase{1500, 0, 1, "1.5K"}, FormatCase{999.4f, 0, 1, "999"}, FormatCase{0, 0, 1, "0"},
                      FormatCase{12.345f, 2, 1, "12.35"}, FormatCase{1000, 0, 1, "1.0K"},
                      // exactly a million: a logarithm could give 999.99 and the thousands letter
                      FormatCase{1000000, 0, 1, "1.0M"}, FormatCase{2500000, 0, 2, "2.50M"},
                      // rounding up to 1000 moves on to the next letter
                      FormatCase{999960, 0, 1, "1.0M"}, FormatCase{-1500, 0, 1, "-1.5K"},
                      FormatCase{-5, 0, 1, "-5"}, FormatCase{3e38f, 0, 1, "300.0U"}));

TEST(NumberFormatterIntTest, UsesNoDecimalsBelowAThousandAndOneAbove) {
    EXPECT_EQ(NumberFormatter::FormatValue(42), "42");
    EXPECT_EQ(NumberFormatter::FormatValue(42000), "42.0K");
}

}  // namespace
}  // namespace game
