/*
 * Checks when app-open ads appear, by running the kit over a scripted ad network and counting the
 * displays raised on the mediation hub. A table of cases drives one test through the first load
 * and a number of returns from the background, with the settings and saved preferences written
 * before the kit starts. Two further tests follow a display that fails, from the network module to
 * the manager, and the count behind the frequency rule. The kit's preferences and callbacks are
 * shared state, so the order of setting up, recording and starting matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ads/LNMediationAdAppOpenAbstract.h"
#include "kit/core/LNMain.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Mediation::LNMediationAdAppOpenAbstract;

// What the app-open unit does at the first load of a run and at each return from the background.
struct AppOpenCase {
    // Used as the test's name suffix, so it may hold letters and digits but no spaces or
    // punctuation.
    const char* name;
    int frequency;  // 0: the remote default is left alone
    bool laterRun;
    bool noAds;
    // Before every return: an interstitial is shown this many seconds earlier (negative: none).
    float interstitialSecondsBefore;
    // When set, the interstitial is scripted to stay up, so the return happens underneath it.
    bool interstitialOnScreen;
    // Whether an app-open ad shows at the first load, then at each return.
    std::vector<bool> shows;
};

class AppOpenRulesTest : public AdsTest, public ::testing::WithParamInterface<AppOpenCase> {
protected:
    // Everything the kit reads at its start is written here; the test body starts the kit
    // afterwards.
    void SetUp() override {
        AdsTest::SetUp();
        const AppOpenCase& c = GetParam();
        engine::Json defaults = engine::Json::array();
        // The frequency travels as text, like other remote defaults. A case with 0 adds no entry,
        // which leaves the kit's own default in force.
        if (c.frequency != 0)
            defaults.push_back({{"name", "AppOpenFrequency"}, {"value", std::to_string(c.frequency)}});
        UseEveryFormat(defaults);
        // With both connection dates already saved, the kit takes this for a later run. Without
        // them it is the first run, in which no app-open ad is expected.
        if (c.laterRun) {
            engine::Prefs::SetString(Core::LNMain::PREF_DATE_FIRST_CO, "12/28/2026 10:00:00");
            engine::Prefs::SetString(Core::LNMain::PREF_DATE_LAST_CO, "12/29/2026 10:00:00");
        }
        if (c.noAds) engine::Prefs::SetInt(Core::LNMain::PREF_NO_ADS, 1);
    }
    int Displays() const { return displays; }
    void ReturnFromBackground() {
        world->SetApplicationPaused(true);
        Seconds(1.0f);
        world->SetApplicationPaused(false);
    }

    int displays = 0;
};

TEST_P(AppOpenRulesTest, AnAppOpenAdShowsOnlyWhenEveryRuleAllows) {
    const AppOpenCase& c = GetParam();
    Script(kAppOpen, {.showSeconds = 1.0f});
    // A negative showSeconds keeps the interstitial on screen; otherwise it closes by itself after
    // one second.
    Script(kInter, {.showSeconds = c.interstitialOnScreen ? -1.0f : 1.0f});
    std::vector<std::string> events;
    HubRecorder manager(Hub(), "manager", events);
    StartKit();
    Steps(1);
    Hub().OnAppOpenDisplayed.Subscribe([this](const MediationAdInfo&) { ++displays; });

    std::vector<bool> shows;
    Seconds(2.0f);  // the kit starts, the first app-open ad loads and may show
    // Exactly one display is required, so a second ad during these two seconds would also count as
    // a failure.
    shows.push_back(displays == 1);
    Seconds(2.0f);  // it closes and the next one loads
    for (std::size_t i = 1; i < c.shows.size(); ++i) {
        if (c.interstitialSecondsBefore >= 0.0f) {
            LNMediation::ShowInterstitial("between_levels");
            // The return comes one second after this wait, the time spent in the background. A
            // wait of 3 s therefore puts it about 4 s after the interstitial was asked for, inside
            // the cool-down, and 11 s puts it at about 12 s, past it.
            Seconds(c.interstitialSecondsBefore);
        }
        const int before = displays;
        ReturnFromBackground();
        Seconds(0.5f);
        shows.push_back(displays > before);
        // The ad that may have shown needs a second to close and the next one time to load, or the
        // following return would find nothing ready.
        if (!c.interstitialOnScreen) Seconds(2.0f);
    }
    EXPECT_EQ(shows, c.shows);
    // A unit under no-ads is never bound, so it reads and writes nothing.
    EXPECT_EQ(engine::Prefs::HasKey(LNMediationAdAppOpenAbstract::PP_APPOPEN_FREQ), !c.noAds);
    if (!c.noAds) {
        // HasKey has already shown that the key exists, so a 0 here is a stored value and not
        // GetInt's answer for a missing key.
        EXPECT_EQ(engine::Prefs::GetInt(LNMediationAdAppOpenAbstract::PP_APPOPEN_FREQ), c.frequency);
    }
    if (c.interstitialOnScreen) {
        EXPECT_TRUE(LNMediationManager::Instance().IsAdShowing(Mediation::MediationAdType::Interstitial));
        EXPECT_TRUE(LNMediation::IsAppOpenReady()) << "a refused show keeps its loaded ad";
        EXPECT_EQ(std::ranges::count(events, std::string("manager AppOpenDisplayFailed default")), 1);
    }
}

// With a frequency of 2 the chances alternate: the first load shows, the first return is refused,
// the second shows and the third is refused. The length of the last list also sets how many
// returns a case makes.
INSTANTIATE_TEST_SUITE_P(
    Rules, AppOpenRulesTest,
    ::testing::Values(
        AppOpenCase{"RemoteDefaultsNeverShow", 0, true, false, -1.0f, false, {false, false}},
        AppOpenCase{"NothingDuringTheFirstRun", 1, false, false, -1.0f, false, {false, false}},
        AppOpenCase{"FirstLoadAndEveryReturn", 1, true, false, -1.0f, false, {true, true, true}},
        AppOpenCase{"EverySecondChance", 2, true, false, -1.0f, false, {true, false, true, false}},
        AppOpenCase{"ReturnWithinTheCoolDown", 1, true, false, 3.0f, false, {true, false}},
        AppOpenCase{"ReturnPastTheCoolDown", 1, true, false, 11.0f, false, {true, true}},
        AppOpenCase{"AnInterstitialOnScreen", 1, true, false, 0.5f, true, {true, false}},
        AppOpenCase{"NoAds", 1, true, true, -1.0f, false, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AnAppOpenAdWhoseDisplayFailsReportsItAndIsLoadedAgain) {
    UseEveryFormat({{{"name", "AppOpenFrequency"}, {"value", "1"}}});
    engine::Prefs::SetString(Core::LNMain::PREF_DATE_FIRST_CO, "12/28/2026 10:00:00");
    Script(kAppOpen, {.displayFails = true});
    std::vector<std::string> events;
    HubRecorder module(NetworkHub(), "module", events), manager(Hub(), "manager", events);
    AdEvents analytics;
    StartKit();
    Seconds(2.0f);
    // Loads are dropped because the failure triggers another one; what remains is the failure,
    // heard first from the module and then from the manager.
    std::erase_if(events, [](const std::string& e) { return e.find("Loaded") != std::string::npos; });
    EXPECT_EQ(events, (std::vector<std::string>{"module AppOpenDisplayFailed default",
                                                "manager AppOpenDisplayFailed default"}));
    EXPECT_EQ(analytics.Starting("FailedShow AppOpen").size(), 1u);
    Seconds(1.0f);
    EXPECT_TRUE(LNMediation::IsAppOpenReady()) << "the failure reloads the unit";
    std::vector<bool> results;
    LNMediation::ShowAppOpen("menu", [&](bool ok) { results.push_back(ok); });
    Seconds(0.5f);
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(AdsTest, AppOpenLoadsWhenTheNetworkModuleStartsAndRemoteValuesResetTheFrequencyCount) {
    UseEveryFormat({{{"name", "AppOpenFrequency"}, {"value", "3"}}});
    StartKit();
    Seconds(1.2f);
    EXPECT_TRUE(LNMediation::IsAppOpenReady());
    auto* unit =
        dynamic_cast<LNMediationAdAppOpenAbstract*>(LNMediationManager::Instance().AllAdUnits.front());
    ASSERT_NE(unit, nullptr) << "app-open units sort first";
    // The first load's show used the first chance; the next two are refused.
    EXPECT_FALSE(unit->AppOpenFrequencyCondition());
    RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Raise(true);
    // Without the reset this would be the third chance out of three and be refused. After it the
    // count runs again from the start: pass, refuse, refuse, pass.
    EXPECT_TRUE(unit->AppOpenFrequencyCondition()) << "values read again pass the next check";
    EXPECT_FALSE(unit->AppOpenFrequencyCondition());
    EXPECT_FALSE(unit->AppOpenFrequencyCondition());
    EXPECT_TRUE(unit->AppOpenFrequencyCondition());
}

}  // namespace
}  // namespace Lumeno::Testing
