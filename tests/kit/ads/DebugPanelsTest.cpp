/*
 * Drives the debug overlay the way a user would, by clicking its buttons, and checks what comes
 * out at the other end: requests on the hubs, views in the ad kit and lines in the log. SetUp puts
 * the overlay's templates into the test content, Boot builds the scene and lets the units load,
 * and Click pages to a module's panel and presses one button there. Boot has to run before
 * anything that reads the overlay. Subscriptions are made after Boot and before the click, so a
 * test records only what its own clicks cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kit/ads/LNApplovinMaxExample.h"
#include "kit/ads/LNAudioAds.h"
#include "kit/ads/LNAudioAdsExample.h"
#include "kit/ads/LNCrosspromo.h"
#include "kit/ads/LNDebugCrosspromoExample.h"
#include "kit/services/LNDebugAnalyticsExample.h"
#include "kit/services/LNDebugConsoleBuilder.h"
#include "kit/services/LNDebugDefaultExample.h"
#include "kit/services/LNDebugTrackingAutorizationExample.h"
#include "kit/services/LNNotificationsExample.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/Content.h"
#include "tests/kit/ads/AdsTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {
namespace {

using AudioAds::LNAudioAds;
using AudioAds::SkippableRequest;
using clientkits::AdViewFormat;
using Debug::LNDebugConsoleBuilder;
namespace fs = std::filesystem;

// Written as a template function so that its address can be taken once for each panel type and
// stored as a plain function pointer in a table.
template <class Panel>
bool Carries(const engine::GameObject& panel) {
    return panel.HasComponent<Panel>();
}

// The debug overlay of the game's content, with its panels, over the kit's mediation on the ad
// network stand-in, shown as a run with DebugMode on shows it.
class DebugPanelsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UseEveryFormat();
        // Only files whose names start with LNDebug are copied. Existing files of the same name
        // are replaced rather than making copy_file throw, but copy_file creates no directories,
        // so the Templates folder must already exist under the content root.
        for (const auto& entry : fs::directory_iterator(fs::path(DREADHOUSE_CONTENT_DIR) / "Templates")) {
            if (!entry.path().filename().string().starts_with("LNDebug")) continue;
            fs::copy_file(entry.path(), engine::Content::Root() / "Templates" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    // The remote value is overridden after the scene is made but before any time passes, so the
    // overlay starts with debug mode already on. Returns void because gtest's fatal assertions can
    // only be used in void functions.
    void Boot() {
        engine::testing::SceneBuilder scene;
        scene.Object(1, "LNMain").With("LNMain");
        scene.Object(2, "LNRemoteConfigManager").With("LNRemoteConfigManager");
        scene.Object(3, "LNMediationManager").With("LNMediationManager");
        scene.Object(4, "LNMax").With("LNMax");
        scene.FromTemplate(10, "Templates/LNDebugConsole");
        scene.Instantiate(*world, "boot");
        RemoteConfig::LNRemoteConfig::OverrideDefaultValue(LNDebugConsoleBuilder::RC_DEBUG_MODE, 1);
        Seconds(1.2f);  // the network is up and every unit has loaded once
        ASSERT_TRUE(Builder().container->activeSelf());
    }
    // Looks the overlay up again on each call and dereferences the result directly, so it is
    // usable only once Boot has put the overlay in the world.
    LNDebugConsoleBuilder& Builder() const { return *world->FindObjectOfType<LNDebugConsoleBuilder>(); }
    std::string ModuleName() const { return Builder().moduleNameText->text(); }
    // Paging wraps: from the last module it leads back to the first, which Click depends on to
    // reach a panel that lies behind the current one.
    void Next() const { Builder().nextButton->Click(); }
    // Steps to the module's panel and clicks its button named after the operation.
    void Click(const std::string& moduleName, const std::string& action) const {
        // At most one full round of clicks, so an unknown module name ends in the assertion below
        // instead of an endless loop. Right after Boot the overlay shows "Analytics", so
        // "Mediation", the fourth module, takes three clicks; a second Click on the same module
        // takes none.
        for (std::size_t i = 0; i < Builder().Panels().size() && ModuleName() != moduleName; ++i) Next();
        ASSERT_EQ(ModuleName(), moduleName);
        for (const auto& created : Builder().Panels()) {
            if (created.moduleName != moduleName) continue;
            // Only direct children of the panel are searched, by object name, and the first match
            // is clicked. That child must carry a Button. If no child matches, the loops run out
            // and the test fails below.
            for (engine::Transform* child : created.panel->transform().children()) {
                if (child->gameObject().name() != action) continue;
                child->gameObject().GetComponent<engine::Button>()->Click();
                return;
            }
        }
        FAIL() << "no button " << action << " on the panel " << moduleName;
    }
};

TEST_F(DebugPanelsTest, TheOverlayPagesThroughThePanelOfEveryModule) {
    Boot();
    struct Expected {
        const char* moduleName;
        bool (*carries)(const engine::GameObject&);
    };
    // The order matters: entry i is compared with the overlay's title after i clicks and with the
    // panel at index i.
    const std::vector<Expected> expected{{"Analytics", &Carries<Debug::LNDebugAnalyticsExample>},
                                         {"Consent", &Carries<Debug::LNDebugTrackingAutorizationExample>},
                                         {"Notifications", &Carries<Debug::LNNotificationsExample>},
                                         {"Mediation", &Carries<Debug::LNApplovinMaxExample>},
                                         {"Audio ads", &Carries<Debug::LNAudioAdsExample>},
                                         {"Cross-promotion", &Carries<Debug::LNDebugCrosspromoExample>},
                                         {"Console", &Carries<Debug::LNDebugDefaultExample>}};
    // A panel whose button named an operation its component lacks would fail to be made.
    ASSERT_EQ(Builder().Panels().size(), expected.size());
    // Title and panel are checked before stepping on, so the seventh Next happens after the last
    // entry and must bring the title back to "Analytics".
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].moduleName);
        EXPECT_EQ(ModuleName(), expected[i].moduleName);
        const engine::GameObject& panel = *Builder().Panels()[i].panel.Get();
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_TRUE(expected[i].carries(panel));
        Next();
    }
    EXPECT_EQ(ModuleName(), "Analytics");
}

TEST_F(DebugPanelsTest, TheMediationPanelShowsAndHidesTheBannerAtItsPlacement) {
    Boot();
    std::vector<std::string> placements;
    // Listens to the request on the manager's hub, so the test sees the placement name the panel
    // sent as well as the resulting view.
    Hub().ShowBanner.Subscribe(
        [&](const Mediation::BannerRequest& r) { placements.push_back(r.placementName); });

    Click("Mediation", "ShowBanner");
    EXPECT_EQ(placements, std::vector<std::string>{"DebugBanner"});
    // Fatal, because the next line dereferences the view.
    ASSERT_NE(Kit().View(AdViewFormat::Banner, kBanner), nullptr);
    EXPECT_TRUE(Kit().View(AdViewFormat::Banner, kBanner)->shown);

    // The overlay is still on the mediation panel, so this click needs no paging. Hiding is
    // expected to clear the shown flag while the view itself stays, since it is read again without
    // a null check.
    Click("Mediation", "HideBanner");
    EXPECT_FALSE(Kit().View(AdViewFormat::Banner, kBanner)->shown);
}

TEST_F(DebugPanelsTest, TheMediationPanelShowsFullScreenAdsAtItsPlacementsWithoutACallback) {
    Boot();
    std::vector<std::string> requests;
    // The format is copied into the returned handler because the parameter is gone by the time an
    // event is raised. A request with a callback gets a suffix, so the exact comparison at the end
    // also proves that the panel passes none.
    auto record = [&](std::string format) {
        return [&requests, format](const Mediation::ShowRequest& r) {
            requests.push_back(format + " " + r.placementName + (r.callback ? " with callback" : ""));
        };
    };
    Hub().ShowInterstitial.Subscribe(record("interstitial"));
    Hub().ShowRewarded.Subscribe(record("rewarded"));

    Click("Mediation", "ShowInterstitial");
    EXPECT_TRUE(Kit().IsShowingAd());
    // The interstitial is closed and a moment passes before the next click, so the rewarded
    // request is not made while another ad is on screen.
    Kit().CloseShownAd();
    Seconds(0.1f);
    Click("Mediation", "ShowRewarded");
    EXPECT_EQ(requests,
              (std::vector<std::string>{"interstitial DebugInterstitial", "rewarded DebugRewarded"}));
}

TEST_F(DebugPanelsTest, TheMediationDebuggerWritesTheNetworksStateToTheLog) {
    Boot();
    Click("Mediation", "ShowMaxDebugger");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Mediation debugger: kit"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string("Mediation debugger: BANNER ") + kBanner));
}

// The names in the two lists are the check names as logged: a passed one is looked for with " :
// OK" at Info level, a failed one with " : FAILED" at Error level.
struct DiagnosticCase {
    const char* name;
    bool fill;  // whether the units have ads to load
    std::vector<std::string> passed, failed;
};

class DebugPanelsDiagnostic : public DebugPanelsTest, public ::testing::WithParamInterface<DiagnosticCase> {};

TEST_P(DebugPanelsDiagnostic, TheDiagnosticChecksTheNetworkAndEachFormatsReadiness) {
    const DiagnosticCase& c = GetParam();
    // Has to come before Boot, because the units make their first load during Boot.
    Script("", {.fill = c.fill});
    Boot();
    Click("Mediation", "ShowFullDiagnostic");
    for (const auto& check : c.passed)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, check + " : OK")) << check;
    for (const auto& check : c.failed)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, check + " : FAILED")) << check;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "diagnostic: end"));
}

// The network check passes in both cases; withholding ads moves only the interstitial and the
// banner from passed to failed. The case names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Readiness, DebugPanelsDiagnostic,
    ::testing::Values(DiagnosticCase{"EveryAdLoaded",
                                     true,
                                     {"Ad network kit initialised", "Interstitial ready", "Banner ready"},
                                     {"Rewarded ad ready"}},  // the fixture's settings name no rewarded unit
                      DiagnosticCase{"NoFill",
                                     false,
                                     {"Ad network kit initialised"},
                                     {"Interstitial ready", "Rewarded ad ready", "Banner ready"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugPanelsTest, TheAudioAdsPanelAsksForEachKindWithAndWithoutAnImage) {
    Boot();
    std::vector<bool> rewarded;
    std::vector<SkippableRequest> skippable;
    LNAudioAds::Callbacks().OnPlayRewarded.Subscribe([&](bool useImage) { rewarded.push_back(useImage); });
    LNAudioAds::Callbacks().OnPlaySkippable.Subscribe([&](SkippableRequest r) { skippable.push_back(r); });

    Click("Audio ads", "PlayRewardedAudioWithImage");
    Click("Audio ads", "PlayRewardedAudioWithoutImage");
    Click("Audio ads", "PlaySkippableAudioWithImage");
    Click("Audio ads", "PlaySkippableAudioWithoutImage");
    EXPECT_EQ(rewarded, (std::vector<bool>{true, false}));
    // Fatal, because the entries are indexed below.
    ASSERT_EQ(skippable.size(), 2u);
    EXPECT_TRUE(skippable[0].useImage);
    EXPECT_FALSE(skippable[1].useImage);
    // Both image variants must carry the same countdown. Exact comparison works here because 3 has
    // an exact float representation.
    EXPECT_EQ(skippable[0].skipCountdown, 3.0f);
    EXPECT_EQ(skippable[1].skipCountdown, 3.0f);
}

TEST_F(DebugPanelsTest, TheCrossPromotionPanelPlaysAndClosesThePromotion) {
    Boot();
    std::vector<std::string> requests;
    // Both handlers write into one list, so the comparison checks the order of the two requests as
    // well as their number.
    Crosspromo::LNCrosspromo::Callbacks().OnPlay.Subscribe([&] { requests.push_back("play"); });
    Crosspromo::LNCrosspromo::Callbacks().OnClose.Subscribe([&] { requests.push_back("close"); });

    Click("Cross-promotion", "DisplayCrossPromo");
    Click("Cross-promotion", "CloseCrossPromo");
    EXPECT_EQ(requests, (std::vector<std::string>{"play", "close"}));
}

}  // namespace
}  // namespace Lumeno::Testing
