/*
 * Runs LNFireBase in a booted module scene and compares what the Firebase kit recorded with what
 * the test sent. Events enter through LNAnalytics or the mediation hub, wait until the dependency
 * check has answered, and leave as logEvent records with cleaned names. Boot comes first and Ready
 * then steps the world until the back-end is initialised, so whatever a test sends between the two
 * goes through the waiting stage. Consent decides whether an event is logged or dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/ads/LNMediation.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNFireBase.h"
#include "platform/clientkits/FirebaseKit.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using namespace Analytics;
using clientkits::DependencyStatus;
using clientkits::FirebaseKit;

class LNFireBaseTest : public KitTest {
protected:
    // The dependency check is still open when this returns, which leaves a test room to script its
    // result, change the consent or send early events.
    void Boot() { ModuleScene().Add("LNAnalyticsManager").Add("LNFireBase").Instantiate(*world); }
    // The dependency check answers a little after the first frame.
    bool Ready() {
        return StepUntil(*world, [] { return LNFireBase::Instance().IsInitialized(); });
    }
    static FirebaseKit& kit() { return FirebaseKit::Get(); }
    // The logged events of the test, the kit's own module events left out.
    static std::vector<engine::Json> Logged() {
        std::vector<engine::Json> logged;
        for (const auto& args : kit().Record().ArgsOf("logEvent")) {
            const std::string name = args["name"];
            // The filter goes by prefix, so a test event must not have a name starting with either
            // word, or it would vanish from the result.
            if (name.starts_with("Initialisation") || name.starts_with("GdprConsent")) continue;
            logged.push_back(args);
        }
        return logged;
    }
    // Goes through the mediation hub and not through LNAnalytics, so it exercises the back-end's
    // second source of events. The unit id is given twice, as the event's own id and inside the
    // info.
    static void RaiseInterstitialImpression(const std::string& network, double revenue) {
        Mediation::MediationAdInfo info("dh-inter", "INTER", network, "slot", "level_end", "c1", revenue,
                                        "exact");
        Mediation::LNMediation::Callbacks().OnInterstitialAdImpression.Raise({"dh-inter", info});
    }
};

// Listed parameters, in their order, as the kit's record keeps them.
engine::Json Parameters(std::initializer_list<std::pair<const char*, engine::Json>> parameters) {
    // Pairs in an array, not an object with keys, so that comparing two lists also compares the
    // order of the parameters.
    engine::Json listed = engine::Json::array();
    for (const auto& [name, value] : parameters) listed.push_back(engine::Json::array({name, value}));
    return listed;
}

struct FirebaseCase {
    const char* name;
    // A function and not a finished event: the cases are built before a fixture and its engine
    // exist, so the call has to wait until the test body runs it.
    std::function<void()> send;
    engine::Json expected;
};

class LNFireBaseMapping : public LNFireBaseTest, public ::testing::WithParamInterface<FirebaseCase> {};

TEST_P(LNFireBaseMapping, EventReachesTheKitWithCleanedNames) {
    Boot();
    ASSERT_TRUE(Ready());
    GetParam().send();
    // Has to be an ASSERT, because front() on an empty vector is undefined. Each call to Logged()
    // builds a new list from the record.
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged().front(), GetParam().expected);
}

// A completion joins level, sub-level and score into one text, and a score of -1 is written like
// any other: "3", "main", -1 gives "3_main_-1". A plain design event gets the prefix design_ and
// keeps its value as a number. An ad event puts action, type and placement into the name and
// leaves only the SDK name as a parameter.
INSTANTIATE_TEST_SUITE_P(
    Events, LNFireBaseMapping,
    ::testing::Values(
        FirebaseCase{"CompletionCarriesLevelSubLevelAndScore",
                     [] { LNAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "3", "main", -1); },
                     {{"name", "Complete"}, {"parameters", Parameters({{"level_name", "3_main_-1"}})}}},
        FirebaseCase{"DesignValueIsANumber",
                     [] { LNAnalytics::NewDesignEvent("Popup:Shown", 2.5f); },
                     {{"name", "design_Popup_Shown"}, {"parameters", Parameters({{"value", 2.5}})}}},
        FirebaseCase{"FieldsInTheirOrderNumbersAsNumbers",
                     [] {
                         // With custom fields the name has no design_ prefix and the 0.0f value is
                         // not logged. Colons are replaced in field names and text values alike,
                         // numbers stay numbers, and a bool becomes the text "True".
                         LNAnalytics::NewDesignEvent(LNAnalytics::CreateEventId({"Load", "INTER"}),
                                                     {{"unit:id", "a:b"}, {"time", 1.5}, {"ok", true}}, 0.0f);
                     },
                     {{"name", "Load_INTER"},
                      {"parameters", Parameters({{"unit_id", "a_b"}, {"time", 1.5}, {"ok", "True"}})}}},
        FirebaseCase{
            "AdEventNamedAfterActionTypeAndPlacement",
            [] { LNAnalytics::NewAdEvent(AdAction::Show, AdType::Interstitial, "max", "default"); },
            {{"name", "AdShow_Interstitial_default"}, {"parameters", Parameters({{"adSdkName", "max"}})}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LNFireBaseTest, ImpressionBeforeTheCheckIsLoggedAfterItInArrivalOrder) {
    Boot();
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "1", "main", -1);
    // Sent between two analytics events on purpose: the order checked below holds only if both
    // sources share one waiting line.
    RaiseInterstitialImpression("StandIn", 0.015);
    LNAnalytics::NewDesignEvent("Later", 0.0f);
    Steps(1);
    EXPECT_TRUE(Logged().empty()) << "nothing before the dependency check has finished";
    ASSERT_TRUE(Ready());

    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0]["name"], "Start");
    // The format is logged as INTERSTITIAL although the info says INTER, and the revenue stays a
    // number.
    EXPECT_EQ(logged[1], (engine::Json{{"name", "ad_impression"},
                                       {"parameters", Parameters({{"ad_platform", "AppLovin"},
                                                                  {"ad_source", "StandIn"},
                                                                  {"ad_unit_name", "dh-inter"},
                                                                  {"ad_format", "INTERSTITIAL"},
                                                                  {"currency", "USD"},
                                                                  {"value", 0.015}})}}));
    EXPECT_EQ(logged[2]["name"], "design_Later");
}

TEST_F(LNFireBaseTest, CollectionStaysOffUntilTheStartAndFollowsConsent) {
    Boot();
    Consent::LNAuthorizationTracking::GdprStatus().analytics = false;
    EXPECT_FALSE(kit().AnalyticsCollectionEnabled()) << "nothing is collected before consent is known";
    LNAnalytics::NewDesignEvent("Refused", 0.0f);
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(kit().AnalyticsCollectionEnabled());
    EXPECT_TRUE(Logged().empty());

    // No frame runs between this change and the checks, so the new consent must have taken effect
    // by the time the event is sent. The single logged event also shows that "Refused" was
    // dropped, not kept for later.
    Consent::LNAuthorizationTracking::GdprStatus().analytics = true;
    LNAnalytics::NewDesignEvent("Granted", 0.0f);
    EXPECT_TRUE(kit().AnalyticsCollectionEnabled());
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged().front()["name"], "design_Granted");
}

TEST_F(LNFireBaseTest, FailedDependencyCheckWarnsAndTheBackEndStillStarts) {
    Boot();
    // Must come before the first frame, while the check has not answered yet.
    kit().ScriptDependencyStatus(DependencyStatus::UnavailableMissing);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(LNFireBase::Instance().State(), Core::ModuleState::Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be resolved: UnavailableMissing"));
    LNAnalytics::NewDesignEvent("Kept", 0.0f);
    EXPECT_EQ(Logged().size(), 1u);
}

TEST_F(LNFireBaseTest, SuccessfulDependencyCheckLogsItsLine) {
    Boot();
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Firebase dependencies resolved"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "could not be resolved"));
}

TEST_F(LNFireBaseTest, EventWhoseNameCleansToNothingIsSkippedWithAWarning) {
    Boot();
    ASSERT_TRUE(Ready());
    // The form with fields adds no prefix, so an empty id leaves an empty name.
    LNAnalytics::NewDesignEvent("", {{"a", 1}}, 0.0f);
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name is not sent"));
}

TEST(LNFireBaseText, ValidEventNameReplacesBothSeparators) {
    // An underscore maps to itself, so different ids can end up with the same name. Empty text
    // stays empty here, which is what the skipped event above relies on.
    EXPECT_EQ(LNFireBase::ValidEventName("a:b_c"), "a_b_c");
    EXPECT_EQ(LNFireBase::ValidEventName(""), "");
}

}  // namespace
}  // namespace Lumeno::Testing
