/*
 * Checks two steps that need no network: whether GDPR counts as applied for a location, and how a
 * location is read from a geolocation answer. The HTTP answers are built by hand from status, body
 * and transport error. Both steps run from tables of cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/GDPRCountries.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::GDPRCountries;
using Core::UserLocation;

struct GdprCase {
    // Country code first, then region code.
    UserLocation location;
    bool applied;
};

class GdprApplied : public ::testing::TestWithParam<GdprCase> {};

TEST_P(GdprApplied, FollowsTheCountryListAndCalifornia) {
    EXPECT_EQ(GDPRCountries::isGDPRApplied(GetParam().location), GetParam().applied);
}

// The region tips the balance for US, where CA applies and NY does not. Codes must match in upper
// case, so "fr" fails. The empty location, which is also what a failed lookup gives, counts as not
// applied.
INSTANTIATE_TEST_SUITE_P(Locations, GdprApplied,
                         ::testing::Values(GdprCase{{"FR", ""}, true}, GdprCase{{"GB", "ENG"}, true},
                                           GdprCase{{"SE", ""}, true}, GdprCase{{"US", "CA"}, true},
                                           GdprCase{{"US", "NY"}, false}, GdprCase{{"CH", ""}, false},
                                           GdprCase{{"fr", ""}, false}, GdprCase{{"", ""}, false}));

TEST(GDPRCountriesTest, ListHoldsTheTwentyEightCodesInOrder) {
    const auto codes = GDPRCountries::GetCountryCodesGDPR();
    ASSERT_EQ(codes.size(), 28u);
    EXPECT_EQ(codes.front(), "AT");
    // Checking a position inside the list catches a reordering that the size and the two ends
    // would miss.
    EXPECT_EQ(codes[3], "HR");
    EXPECT_EQ(codes.back(), "GB");
}

struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    engine::HttpResponse response;
    UserLocation location;
    // False also for an object whose fields have the wrong type: those read as empty texts without
    // an error.
    bool logsError;
};

class GeolocationAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(GeolocationAnswer, GivesTheLocationOrAnEmptyOne) {
    engine::testing::LogCatcher log;
    const auto& c = GetParam();
    EXPECT_EQ(GDPRCountries::ReadLocation(c.response), c.location);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logsError ? 1 : 0);
}

// A status of 503 is refused even though its body holds a usable location. The 100,000 open
// brackets have to end as one logged error, not exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Answers, GeolocationAnswer,
    ::testing::Values(
        AnswerCase{"Success",
                   {200, R"({"country_code":"US","region_code":"CA","city":"x"})", ""},
                   {"US", "CA"},
                   false},
        AnswerCase{"MissingRegion", {200, R"({"country_code":"DE"})", ""}, {"DE", ""}, false},
        AnswerCase{"NumbersInsteadOfTexts", {200, R"({"country_code":7,"region_code":null})", ""}, {}, false},
        AnswerCase{"BodyIsNotJson", {200, "<html>rate limited</html>", ""}, {}, true},
        AnswerCase{"BodyIsAList", {200, "[1,2]", ""}, {}, true},
        AnswerCase{"BodyNestsTooDeeply", {200, std::string(100000, '['), ""}, {}, true},
        AnswerCase{"BodyIsNotUtf8", {200, "{\"country_code\":\"F\xFFR\"}", ""}, {}, true},
        AnswerCase{"ServerError", {503, R"({"country_code":"FR"})", ""}, {}, true},
        AnswerCase{"NoAnswer", {0, "", "timed out"}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Lumeno::Testing
