/*
 * Follows the attribution module from startup through ad impressions by reading the calls it makes
 * on a recording Adjust kit. Boot puts the modules into the world and Start runs the one frame in
 * which the kit is started, so consent and remote values that should count at the start are set
 * between the two. Impression raises the mediation callbacks directly. Stored preferences carry
 * state over NewRun, whereas the kit's record begins empty again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "kit/ads/LNMediation.h"
#include "kit/core/DateFormat.h"
#include "kit/core/LNMain.h"
#include "kit/services/LNAdjust.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/clientkits/AdjustKit.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using clientkits::AdjustKit;
using MMP::LNAdjust;
using RemoteConfig::LNRemoteConfig;

class LNAdjustTest : public KitTest {
protected:
    void Boot() { ModuleScene().Add("LNMMPManager").Add("LNAdjust").Instantiate(*world); }
    void Start() { Steps(1); }
    void BootAndStart() {
        Boot();
        Start();
    }
    static AdjustKit& kit() { return AdjustKit::Get(); }
    static std::vector<engine::Json> Tracked(std::string_view call) { return kit().Record().ArgsOf(call); }
    static std::vector<std::string> EventTokens() {
        std::vector<std::string> tokens;
        for (const auto& args : Tracked("trackEvent")) tokens.push_back(args["token"]);
        return tokens;
    }
    static void Impression(bool rewarded, double revenue, const std::string& network = "StandIn") {
        Mediation::MediationAdInfo info(rewarded ? "dh-rewarded" : "dh-inter",
                                        rewarded ? "REWARDED" : "INTER", network, "slot", "level_end", "c1",
                                        revenue, "exact");
        auto& hub = Mediation::LNMediation::Callbacks();
        (rewarded ? hub.OnRewardedAdImpression : hub.OnInterstitialAdImpression)
            .Raise({info.AdUnitIdentifier, info});
    }
    // The next run opens the given number of whole days after the first one.
    void NewRunDaysAfterTheFirst(int days) {
        // The clock stays as it is and the stored first date moves back instead: with days = 3 the
        // run sees a first launch three days ago. The date has to be written before Boot, and in
        // the invariant format.
        const auto first = Core::DateFormat::Now() - std::chrono::days(days);
        engine::Prefs::SetString(Core::LNMain::PREF_DATE_FIRST_CO, Core::DateFormat::Invariant(first));
        NewRun();
        BootAndStart();
    }
};

TEST_F(LNAdjustTest, StartsTheKitWithItsSettingsAndTheConsentFlags) {
    BootAndStart();
    EXPECT_EQ(LNAdjust::Instance().State(), Core::ModuleState::Succeeded);
    ASSERT_TRUE(kit().IsStarted());
    const auto& config = *kit().Config();
    EXPECT_EQ(config.appToken, "adjust-app-token");
    EXPECT_EQ(config.environment, clientkits::AdjustEnvironment::Production);
    EXPECT_EQ(config.logLevel, clientkits::AdjustLogLevel::Info);
    EXPECT_EQ(config.attributionReceiver, "Adjust");
    EXPECT_TRUE(config.preinstallTracking);
    EXPECT_TRUE(config.sendInBackground);

    // The whole call list is compared, so it fixes the order and also shows that no measurement
    // consent is sent when nothing has been refused.
    std::vector<std::string> calls;
    for (const auto& call : kit().Record().Calls()) calls.push_back(call.name);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "trackThirdPartySharing", "addSessionCallbackParameter",
                                        "addSessionCallbackParameter"}));
    EXPECT_EQ(Tracked("trackThirdPartySharing").front()["enabled"], true);
    EXPECT_EQ(Tracked("addSessionCallbackParameter")[0],
              (engine::Json{{"key", "ABTest"}, {"value", "none"}}));
    EXPECT_EQ(Tracked("addSessionCallbackParameter")[1]["key"], "LumenoEnabled");
}

TEST_F(LNAdjustTest, SandboxSwitchStartsTheSandbox) {
    Boot();
    // Set after Boot and before Start, since the environment is chosen when the kit starts;
    // without the override the test above gets Production.
    LNRemoteConfig::OverrideDefaultValue(LNAdjust::RC_SANDBOX, 1);
    Start();
    ASSERT_TRUE(kit().IsStarted());
    EXPECT_EQ(kit().Config()->environment, clientkits::AdjustEnvironment::Sandbox);
}

TEST_F(LNAdjustTest, RefusedConsentWithholdsSharingAndMeasurement) {
    Boot();
    auto& consent = Consent::LNAuthorizationTracking::GdprStatus();
    consent.analytics = false;
    consent.targetedAdvertising = false;
    Start();
    EXPECT_EQ(Tracked("trackThirdPartySharing").front()["enabled"], false);
    ASSERT_EQ(Tracked("trackMeasurementConsent").size(), 1u);
    EXPECT_EQ(Tracked("trackMeasurementConsent").front()["enabled"], false);
}

TEST_F(LNAdjustTest, EmptyAppTokenFailsAndStartsNothing) {
    // Three spaces count as an empty token.
    UseFixturesWith({{"LNAdjustSettings", {{"version", "1.0.0"}, {"AppToken", "   "}}}});
    BootAndStart();
    EXPECT_EQ(LNAdjust::Instance().State(), Core::ModuleState::Failed);
    EXPECT_FALSE(kit().IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No app token"));
    // The module has failed, so an impression afterwards must leave the record empty too; skipping
    // the start alone is not enough.
    Impression(false, 0.5);
    EXPECT_TRUE(kit().Record().Calls().empty());
}

TEST_F(LNAdjustTest, RetentionIsSentOnceOnItsDayAcrossRuns) {
    BootAndStart();
    EXPECT_TRUE(EventTokens().empty()) << "the first day is day 0";

    NewRunDaysAfterTheFirst(3);
    EXPECT_EQ(EventTokens(), std::vector<std::string>{"ret3-token"});
    // The preference marks day 3 as sent. It outlives the run, which is why the second run on day
    // 3 stays silent.
    EXPECT_EQ(engine::Prefs::GetInt("AdjustTokenRet3"), 3);

    NewRunDaysAfterTheFirst(3);
    EXPECT_TRUE(EventTokens().empty()) << "a later run on the same day count sends nothing more";

    NewRunDaysAfterTheFirst(4);
    EXPECT_TRUE(EventTokens().empty());

    NewRunDaysAfterTheFirst(7);
    EXPECT_EQ(EventTokens(), std::vector<std::string>{"ret7-token"});
}

TEST_F(LNAdjustTest, SessionsCountWithinTheSameDay) {
    BootAndStart();
    // The first run stores 0, so the number counts the runs after the first, even within one day.
    EXPECT_EQ(engine::Prefs::GetInt(LNAdjust::PREF_SESSIONS), 0);
    NewRun();
    BootAndStart();
    EXPECT_EQ(engine::Prefs::GetInt(LNAdjust::PREF_SESSIONS), 1);
    EXPECT_EQ(engine::Prefs::GetInt(LNAdjust::PREF_SESSION_LENGTH), 0);
}

TEST_F(LNAdjustTest, FifthRewardedViewSendsItsMilestoneAndTheCountRestartsNextRun) {
    BootAndStart();
    for (int i = 0; i < 5; ++i) Impression(true, 0.0);
    const auto tokens = EventTokens();
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "rewarded-token"), 5);
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "rv5-token"), 1);
    EXPECT_EQ(tokens.back(), "rv5-token") << "the milestone follows the fifth view's event";
    EXPECT_EQ(Tracked("trackEvent").front(),
              (engine::Json{{"token", "rewarded-token"}, {"revenue", 0.0}, {"currency", "USD"}}));

    NewRun();
    BootAndStart();
    for (int i = 0; i < 4; ++i) Impression(true, 0.0);
    const auto next = EventTokens();
    EXPECT_EQ(std::count(next.begin(), next.end(), "rv5-token"), 0);
    // Nine views have happened over both runs, so 4 shows that the count restarted; the milestone
    // would need a fifth view in this run.
    EXPECT_EQ(engine::Prefs::GetInt(LNAdjust::PREF_REWARDED_VIEWS), 4);
}

TEST_F(LNAdjustTest, InterstitialImpressionSendsItsEventAndItsRevenue) {
    BootAndStart();
    Impression(false, 0.015, "NetA");
    EXPECT_EQ(EventTokens(), std::vector<std::string>{"inter-token"});
    ASSERT_EQ(Tracked("trackAdRevenue").size(), 1u);
    // One impression makes two calls, an event and a revenue record. The unit comes from the ad
    // unit id, and the placement is level_end, not the slot passed to the ad info next to it.
    EXPECT_EQ(Tracked("trackAdRevenue").front(), (engine::Json{{"source", "applovin_max_sdk"},
                                                               {"amount", 0.015},
                                                               {"currency", "USD"},
                                                               {"network", "NetA"},
                                                               {"unit", "dh-inter"},
                                                               {"placement", "level_end"}}));
}

// The amounts list the expected records in order, and an empty list means none. The placeholders
// flag tells whether network and placement read batched, as they do when one record covers several
// impressions.
struct BatchCase {
    const char* name;
    int frequency;
    double multiplier;
    double increment;
    int impressions;
    std::vector<double> amounts;
    bool placeholders;
};

class LNAdjustRevenueBatch : public LNAdjustTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(LNAdjustRevenueBatch, ImpressionsBecomeRecordsAtTheFrequency) {
    const BatchCase& c = GetParam();
    Boot();
    LNRemoteConfig::OverrideDefaultValue(LNAdjust::RC_REV_EVENT_FREQ, c.frequency);
    LNRemoteConfig::OverrideDefaultValue(LNAdjust::RC_REV_AMOUNT_MULT, c.multiplier);
    LNRemoteConfig::OverrideDefaultValue(LNAdjust::RC_REV_AMOUNT_INCR, c.increment);
    Start();
    // The revenue grows with i, so the sums tell which impressions went into a record: the first
    // three give 0.01 + 0.02 + 0.03 = 0.06.
    for (int i = 1; i <= c.impressions; ++i) Impression(false, 0.01 * i, "Net" + std::to_string(i));

    const auto records = Tracked("trackAdRevenue");
    ASSERT_EQ(records.size(), c.amounts.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_NEAR(records[i]["amount"].get<double>(), c.amounts[i], 1e-12) << "record " << i;
        EXPECT_EQ(records[i]["network"] == "batched", c.placeholders);
        EXPECT_EQ(records[i]["placement"] == "batched", c.placeholders);
    }
    // A frequency of 3 with four impressions leaves 4 % 3 = 1 open. At zero or below no batch
    // closes and the impressions stay counted; the check also keeps the remainder from dividing by
    // zero.
    const int left = c.frequency > 0 ? c.impressions % c.frequency : c.impressions;
    EXPECT_EQ(LNAdjust::Instance().BatchImpressions(), left) << "a closed batch starts again";
}

// The increment counts hundred-thousandths: 50 adds 0.0005, once for the record. With multiplier 2
// the first three impressions give 2 * 0.06 + 0.0005 = 0.1205, and the fourth waits for the next
// batch.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, LNAdjustRevenueBatch,
    ::testing::Values(BatchCase{"ZeroSendsNothing", 0, 1.0, 0.0, 5, {}, false},
                      BatchCase{"NegativeSendsNothing", -2, 1.0, 0.0, 4, {}, false},
                      BatchCase{"OneSendsEachImpression", 1, 1.0, 0.0, 3, {0.01, 0.02, 0.03}, false},
                      BatchCase{
                          "ThreeScalesTheSum", 3, 2.0, 50.0, 4, {2.0 * (0.01 + 0.02 + 0.03) + 0.0005}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LNAdjustTest, ImpressionsCountedBeforeTheFrequencyWasSetCloseTheNextBatch) {
    Boot();
    LNRemoteConfig::OverrideDefaultValue(LNAdjust::RC_REV_EVENT_FREQ, 2);
    // Impressions are counted before the start but no record goes out, so three are waiting
    // although the frequency is 2.
    Impression(false, 0.01);
    Impression(false, 0.02);
    Impression(false, 0.03);
    EXPECT_TRUE(Tracked("trackAdRevenue").empty()) << "nothing before the start, and no frequency yet";
    Start();
    // The fourth impression closes one batch of all four, 0.01 + 0.02 + 0.03 + 0.04 = 0.10. A
    // check for a count of exactly 2 would miss it, because the count is already past that when
    // the frequency takes effect.
    Impression(false, 0.04);
    ASSERT_EQ(Tracked("trackAdRevenue").size(), 1u);
    EXPECT_NEAR(Tracked("trackAdRevenue").front()["amount"].get<double>(), 0.10, 1e-12);
    EXPECT_EQ(LNAdjust::Instance().BatchImpressions(), 0);
}

TEST_F(LNAdjustTest, AttributionChangeBecomesADesignEvent) {
    std::vector<std::string> ids;
    BootAndStart();
    // Subscribed after the start, so design events sent during startup stay out of the list. The
    // lambda holds ids by reference, so the list has to outlive the report below.
    Analytics::LNAnalytics::Callbacks().OnSendDesignEventSimple.Subscribe(
        [&](const Analytics::DesignEventSimpleArgs& e) { ids.push_back(e.eventId); });
    kit().ReportAttribution({"Organic"});
    EXPECT_EQ(ids, std::vector<std::string>{"Attribution_Organic"});
}

}  // namespace
}  // namespace Lumeno::Testing
