/*
 * Compares DoubleText and FloatText with tables of expected strings, then feeds ParseInt and
 * ParseNumber a table of inputs, where an empty optional means that the text is refused. The
 * culture passed in decides the decimal separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/core/ValueText.h"

namespace Lumeno::Testing {
namespace {

// The comma is the decimal separator, so 0.0001 is written "0,0001".
const engine::Culture kGerman{"de-DE", ',', '.'};

TEST(ValueTextTest, NumbersAreWrittenInTheirShortestFormWithAnExponentOnlyAtTheExtremes) {
    const engine::Culture invariant = engine::Culture::Invariant();
    // Doubles get an exponent from 1E+15 upwards and below 0.0001: 1e14 is written out in full,
    // while 0.00001 becomes 1E-05. The exponent carries its sign and at least two digits.
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.0, "0"},
        {100000.0, "100000"},
        {0.0001, "0.0001"},
        {-2.5, "-2.5"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.25e16, "1.25E+16"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {0.1, "0.1"},
        {123.456, "123.456"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Core::DoubleText(c.value, invariant), c.text) << c.value;

    // Floats switch sooner: 1000000 is still written out, 1e7 is already 1E+07.
    const struct {
        float value;
        const char* text;
    } floats[] = {{1000000.0f, "1000000"}, {1e7f, "1E+07"}, {5.2f, "5.2"}, {0.2f, "0.2"}, {3e-6f, "3E-06"}};
    for (const auto& c : floats) EXPECT_EQ(Core::FloatText(c.value, invariant), c.text) << c.value;

    EXPECT_EQ(Core::DoubleText(0.0001, kGerman), "0,0001");
    EXPECT_EQ(Core::DoubleText(1.5e20, kGerman), "1,5E+20");
}

TEST(ValueTextTest, NumbersReadWithOneSignAtMost) {
    const engine::Culture invariant = engine::Culture::Invariant();
    // Surrounding spaces are allowed. "1e-5" is a number but no int, and 99999999999 is too large
    // for a 32-bit int, so only ParseNumber takes it.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<double> asNumber;
    } cases[] = {
        {"5", 5, 5.0},
        {" +5 ", 5, 5.0},
        {"-5", -5, -5.0},
        {"+-5", {}, {}},
        {"-+5", {}, {}},
        {"++5", {}, {}},
        {"--5", {}, {}},
        {"5-", {}, {}},
        {"1e-5", {}, 1e-5},
        {"2.5E+3", {}, 2500.0},
        {"", {}, {}},
        {"+", {}, {}},
        {"99999999999", {}, 99999999999.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Core::ParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(Core::ParseNumber(c.text, invariant), c.asNumber) << c.text;
    }
}

}  // namespace
}  // namespace Lumeno::Testing
