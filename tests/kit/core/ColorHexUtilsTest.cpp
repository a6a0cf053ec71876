/*
 * Pins both directions of the hex colour conversion, including what unusable text and channels out
 * of range give.
 */
#include <gtest/gtest.h>

#include "kit/core/ColorHexUtils.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::ColorHexUtils;
using engine::Color;

TEST(ColorHexUtilsTest, ReadsEightDigitsAsRgbaAndSixWithFullAlpha) {
    // Each pair of digits is divided by 255: 80 is 128 / 255, and 33 below is 51 / 255 = 0.2. The
    // leading '#' is optional.
    EXPECT_EQ(ColorHexUtils::ToColor("#FF000080"), (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(ColorHexUtils::ToColor("00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorHexUtils::ToColor("#336699"), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(ColorHexUtilsTest, NoHexadecimalColourGivesWhiteWithAWarning) {
    engine::testing::LogCatcher log;
    // Wrong lengths, a letter beyond F, and a '+' that a general number parser would take as a
    // sign.
    for (const char* text : {"#12345", "GG0000", "#FF0000801", "", "#+F0000"})
        EXPECT_EQ(ColorHexUtils::ToColor(text), Color::White()) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

TEST(ColorHexUtilsTest, WritesSixUpperCaseDigitsWithoutAlpha) {
    EXPECT_EQ(ColorHexUtils::FromColor({1, 0, 0, 0.5f}), "FF0000");
    EXPECT_EQ(ColorHexUtils::FromColor({0.2f, 0.4f, 0.6f, 1}), "336699");
    // Channels are clamped first, so 2 gives FF and -1 gives 00. Then 0.5 * 255 = 127.5 rounds up
    // to 128, which is 80.
    EXPECT_EQ(ColorHexUtils::FromColor({2, -1, 0.5f, 1}), "FF0080");
    EXPECT_EQ(ColorHexUtils::FromColor(ColorHexUtils::ToColor("A1B2C3")), "A1B2C3");
}

}  // namespace
}  // namespace Lumeno::Testing
