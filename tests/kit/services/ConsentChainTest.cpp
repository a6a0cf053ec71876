/*
 * Runs the consent chain from tracking permission through the location lookup to the GDPR window,
 * then checks the module state, the live record and the saved answer. A typical test sets the
 * loopback server's location answer, calls Boot to build the scene, and steps the engine with
 * RunChain until the module completes or a window waits. Windows are answered through the UI
 * driver by object name. The live record follows the toggles at once, while the answer in Prefs is
 * what carries over when NewRun and a second Boot act out the next launch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/services/LNATTAbstract.h"
#include "kit/services/LNATTManager.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNCustomGDPR.h"
#include "kit/services/LNGDPRManager.h"
#include "kit/services/LNGdprDisplaySimpleWithSettings.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNSystemATT.h"
#include "platform/device/Device.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiDriver.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Consent {

// A tracking-permission provider that is refused, as a platform prompt could be.
class RefusedATT final : public LNATTAbstract<RefusedATT> {
public:
    std::string ModuleName() const override { return "RefusedATT"; }

protected:
    void ShowATT() override {}
    // Refuses as soon as the module initializes, so the chain goes on without a prompt and
    // ShowATT() has nothing to do.
    void InitializeModule() override { ATTAnswered(false); }
    const Core::ILNModuleSettings& Settings() const override { return LNSystemATTSettings::settings(); }
    std::string RemoteConfigKey() const override { return "RefusedATTEnabled"; }
};
// Registered so that Boot can add the component by its name.
REGISTER_COMPONENT(RefusedATT);

}  // namespace Lumeno::Consent

namespace Lumeno::Testing {
namespace {

using namespace Consent;
using engine::Prefs;

// For the US the region matters as well as the country: California opens the window, New York
// doesn't.
constexpr const char* kFrance = R"({"country_code":"FR","region_code":"IDF"})";
constexpr const char* kNewYork = R"({"country_code":"US","region_code":"NY"})";
constexpr const char* kCalifornia = R"({"country_code":"US","region_code":"CA"})";

// The saved answer as it stands in Prefs. Consent doesn't depend on analytics: confirming with
// only analytics off saves {1, 1, 0}.
struct Saved {
    int answered;
    int consent;
    // Empty means that the key is missing, which is not the same as a stored 0: with consent
    // given, a missing key is read as analytics allowed.
    std::optional<int> analytics;
    bool operator==(const Saved&) const = default;
};

class ConsentTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Sends the location lookup to the loopback server. This has to be in place before Boot
        // creates the modules.
        UseFixturesWith(
            {{"LNCustomGDPRSettings",
              {{"version", "1.0.0"}, {"GeolocationUrl", server.Url(KitLoopback::kGeolocationPath)}}}});
    }

    void Save(const Saved& saved) {
        Prefs::SetInt(LNGDPRManager::PREF_ANSWERED, saved.answered);
        Prefs::SetInt(LNGDPRManager::PREF_CONSENT, saved.consent);
        // An empty value leaves the key unwritten, which reproduces an answer saved without an
        // analytics choice.
        if (saved.analytics) Prefs::SetInt(LNGDPRManager::PREF_ANALYTICS, *saved.analytics);
    }

    std::optional<Saved> ReadSaved() const {
        // The answered key alone decides whether there is a saved answer. A stored 0 still counts
        // as one, so {0, 0, 0} differs from nullopt.
        if (!Prefs::HasKey(LNGDPRManager::PREF_ANSWERED)) return std::nullopt;
        std::optional<int> analytics;
        if (Prefs::HasKey(LNGDPRManager::PREF_ANALYTICS))
            analytics = Prefs::GetInt(LNGDPRManager::PREF_ANALYTICS);
        return Saved{Prefs::GetInt(LNGDPRManager::PREF_ANSWERED), Prefs::GetInt(LNGDPRManager::PREF_CONSENT),
                     analytics};
    }

    // The consent chain behind the root: pre-prompt, tracking permission, GDPR with the given windows.
    void Boot(std::vector<std::string> windows = {"Templates/ConsentSimpleForce"}, int display = 0,
              const std::string& att = "LNSystemATT") {
        ModuleScene scene;
        scene.Add("LNATTPrePopupManager").Add("LNATTManager").Add(att).Add("LNGDPRManager");
        scene.Add("LNCustomGDPR", {{"gdprWindows", windows}});
        scene.Instantiate(*world);
        // Modules run when the engine steps, so a value set after Instantiate is still in time for
        // the choice of window.
        RemoteConfig::LNRemoteConfig::OverrideDefaultValue(LNGDPRManager::RC_GDPR_DISPLAY, display);
    }

    LNGDPRManager& Manager() { return LNGDPRManager::Instance(); }
    // Both end states count, since a refused tracking permission ends the chain in Failed.
    bool Completed() {
        return Manager().State() == Core::ModuleState::Succeeded ||
               Manager().State() == Core::ModuleState::Failed;
    }
    // Call it after Boot, because it needs an LNCustomGDPR in the world. Null means that no window
    // was opened.
    LNGDPRDisplayAbstract* Window() { return world->FindObjectOfType<LNCustomGDPR>()->CurrentWindow(); }
    bool WindowShown() {
        LNGDPRDisplayAbstract* window = Window();
        // A window object can outlive its closing, so it must also be active to count as shown.
        return window && window->gameObject().activeInHierarchy();
    }
    // Runs the chain until the GDPR module completes or a window waits for the user.
    void RunChain() {
        // Fails if neither happens within the steps allowed. ASSERT_TRUE leaves only this helper,
        // so a calling test still runs on to its own checks.
        ASSERT_TRUE(StepUntil(*world, [&] { return Completed() || WindowShown(); }));
    }
    void Press(const std::string& name) {
        // Checks that the press was carried out, not that it had an effect: pressing a blocked
        // confirm button passes here and leaves the window open.
        ASSERT_TRUE(engine::UiDriver::Press(name)) << name;
        // One frame lets the modules and the window react before the test looks at the result.
        Steps(1);
    }
    void SetToggle(const std::string& name, bool on) {
        ASSERT_TRUE(engine::UiDriver::SetToggle(name, on)) << name;
        Steps(1);
    }
    bool Interactable(const std::string& name) {
        return world->FindObject(name)->GetComponent<engine::Button>()->interactable();
    }

    // A member, so each test has its own server, and it already exists when SetUp asks for its
    // address.
    KitLoopback server;
};

struct ChainCase {
    std::string name;
    int geoStatus;
    std::string geoBody;
    std::optional<Saved> savedBefore;
    bool windowOpens;
    // Compared only for rows without a window; the others leave it as {}.
    GDPRStatus statusWithoutWindow;
};

class ConsentChain : public ConsentTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ConsentChain, ShowsTheWindowOnlyWhereAndWhenItIsNeeded) {
    const ChainCase& c = GetParam();
    server.AnswerLocation(c.geoStatus, c.geoBody);
    // Written before Boot, so the chain finds the answer as it would after an earlier launch.
    if (c.savedBefore) Save(*c.savedBefore);
    Boot();
    RunChain();

    EXPECT_EQ(WindowShown(), c.windowOpens);
    if (c.windowOpens) {
        EXPECT_FALSE(Completed()) << "the chain waits for the answer";
        // The checks below are for a completed chain, and this one is still waiting for the user.
        return;
    }
    EXPECT_EQ(Manager().State(), Core::ModuleState::Succeeded);
    const GDPRStatus& status = LNAuthorizationTracking::GdprStatus();
    EXPECT_EQ(status.targetedAdvertising, c.statusWithoutWindow.targetedAdvertising);
    EXPECT_EQ(status.analytics, c.statusWithoutWindow.analytics);
    EXPECT_EQ(status.aboveAgeLimit, c.statusWithoutWindow.aboveAgeLimit);
    // A run that showed no window saves nothing: what was there stays.
    EXPECT_EQ(ReadSaved(), c.savedBefore);
}

// Inside the area, the window is skipped only if answered and consent are both 1: {1, 0, 1} and
// {0, 0, 0} open it again. {1, 1, 0} restores the record as {true, false, true}. A lookup that
// fails or returns garbage opens no window, and the module still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentChain,
    ::testing::Values(ChainCase{"OutsideTheArea", 200, kNewYork, std::nullopt, false, {}},
                      ChainCase{"InsideTheArea", 200, kFrance, std::nullopt, true, {}},
                      ChainCase{"California", 200, kCalifornia, std::nullopt, true, {}},
                      ChainCase{"LookupFails", 503, kFrance, std::nullopt, false, {}},
                      ChainCase{"LookupAnswersGarbage", 200, "<html>", std::nullopt, false, {}},
                      ChainCase{"AcceptedBefore", 200, kFrance, Saved{1, 1, 0}, false, {true, false, true}},
                      ChainCase{"AcceptedBeforeTheAnalyticsKey",
                                200,
                                kFrance,
                                Saved{1, 1, std::nullopt},
                                false,
                                {true, true, true}},
                      ChainCase{"Withdrawn", 200, kFrance, Saved{1, 0, 1}, true, {}},
                      ChainCase{"ResetAnswer", 200, kFrance, Saved{0, 0, 0}, true, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ConsentTest, AnsweredWindowIsSavedAndRestoredInTheNextRun) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleFlexible"}, 1);
    RunChain();
    ASSERT_TRUE(WindowShown());
    SetToggle("GdprAnalytics", false);
    Press("GdprConfirm");

    EXPECT_EQ(Manager().State(), Core::ModuleState::Succeeded);
    EXPECT_FALSE(WindowShown());
    // Turning analytics off leaves consent at 1, which is why the second run needs no window.
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 0}));

    // Acts as a restart: the modules are built anew, so the analytics choice checked below can
    // only come from what was saved.
    NewRun();
    Boot({"Templates/ConsentSimpleFlexible"}, 1);
    RunChain();
    EXPECT_FALSE(WindowShown()) << "full consent was saved";
    EXPECT_FALSE(LNAuthorizationTracking::GdprStatus().analytics)
        << "the analytics choice survives a restart";
    EXPECT_TRUE(LNAuthorizationTracking::HasFullConsent());
}

TEST_F(ConsentTest, RefusedTrackingFailsWithoutWindowAndSavesNothing) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleForce"}, 0, "RefusedATT");
    // Waits for completion alone, not with RunChain, which would also stop at an open window. A
    // window that wrongly waited for the user would fail this step.
    ASSERT_TRUE(StepUntil(*world, [&] { return Completed(); }));

    EXPECT_EQ(Manager().State(), Core::ModuleState::Failed);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(LNAuthorizationTracking::IsAttCompliant());
    EXPECT_FALSE(LNAuthorizationTracking::HasFullConsent());
    EXPECT_EQ(server.Server().Arrived(), 0) << "no location lookup without tracking permission";
    EXPECT_EQ(ReadSaved(), std::nullopt);
}

TEST_F(ConsentTest, OfflineLaunchInsideTheAreaAsksNothingSavesNothingAndIsAskedNextTime) {
    engine::DeviceSettings offline;
    offline.internetReachability = engine::NetworkReachability::NotReachable;
    // Has to be set before Boot, so that the chain finds the device offline from its first step.
    engine::Device::UseSettings(offline);
    server.AnswerLocation(200, kFrance);
    Boot();
    ASSERT_TRUE(StepUntil(*world, [&] { return Completed(); }));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(server.Server().Arrived(), 0);
    // With nothing saved, the next launch can't mistake the offline run for an answer.
    EXPECT_EQ(ReadSaved(), std::nullopt);

    // Default settings bring the network back, so the second run can look up the location and ask.
    engine::Device::UseSettings({});
    NewRun();
    Boot();
    RunChain();
    EXPECT_TRUE(WindowShown());
}

TEST_F(ConsentTest, GdprManagerReportsTheAnswerAsADesignEvent) {
    // New York needs no window, so the chain completes, and reports its event, without any input.
    server.AnswerLocation(200, kNewYork);
    Boot();
    std::vector<Analytics::DesignEventDictioArgs> events;
    // Subscribed before the chain is stepped; an event sent earlier would be missed.
    Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Subscribe(
        [&](const Analytics::DesignEventDictioArgs& e) { events.push_back(e); });
    RunChain();
    auto it = std::ranges::find(events, std::string(LNGDPRManager::EVENT_CONSENT),
                                &Analytics::DesignEventDictioArgs::eventId);
    // Stops the test here if the event never came, because the lines below dereference the
    // iterator. The size check does the same for the three indexes.
    ASSERT_NE(it, events.end());
    ASSERT_EQ(it->customFields.size(), 3u);
    EXPECT_EQ(it->customFields[0].first, LNGDPRManager::FIELD_TARGETED_ADVERTISING);
    EXPECT_EQ(it->customFields[1].first, LNGDPRManager::FIELD_ANALYTICS);
    EXPECT_EQ(it->customFields[2].first, LNGDPRManager::FIELD_ABOVE_AGE_LIMIT);
}

TEST_F(ConsentTest, FacadeReadsTheManagersBeforeAnyModuleRan) {
    // No Boot here: the managers' defaults already count as compliant and fully accepted.
    EXPECT_TRUE(LNAuthorizationTracking::IsAttCompliant());
    EXPECT_TRUE(LNAuthorizationTracking::HasFullConsent());
    EXPECT_FALSE(LNAuthorizationTracking::IsIABCompliant());
    // GdprStatus() returns a reference to the live record, so this assignment changes what the
    // next calls read.
    LNAuthorizationTracking::GdprStatus().analytics = false;
    EXPECT_TRUE(LNAuthorizationTracking::GdprStatus().IsFullyAccepted()) << "analytics does not count";
    EXPECT_TRUE(LNAuthorizationTracking::HasFullConsent());
    // Full consent needs both parts: the GDPR record is still accepted, but the lost tracking
    // permission is enough to turn it off.
    LNATTManager::Instance().isATTCompliant = false;
    EXPECT_FALSE(LNAuthorizationTracking::HasFullConsent());
    // Having a TCF string is what changes IsIABCompliant() from false to true.
    LNGDPRManager::Instance().SetTCFString("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
    EXPECT_TRUE(LNAuthorizationTracking::IsIABCompliant());
}

// The windows, by template: which one opens, its start state and how it is answered.
TEST_F(ConsentTest, ForceAcceptingWindowStartsOffAndConfirmsOnlyWithEveryToggleOn) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleForce"}, 0);
    RunChain();
    ASSERT_TRUE(WindowShown());
    // Held by reference, so the later check sees toggle changes without fetching the record again.
    const GDPRStatus& status = LNAuthorizationTracking::GdprStatus();
    EXPECT_FALSE(status.targetedAdvertising || status.analytics || status.aboveAgeLimit)
        << "the live record follows the toggles at once";
    EXPECT_FALSE(Interactable("GdprConfirm"));
    SetToggle("GdprTargetedAdvertising", true);
    SetToggle("GdprAnalytics", true);
    EXPECT_TRUE(status.targetedAdvertising) << "a toggle writes the record before any confirmation";
    // Two toggles of three are on, and the button stays blocked until the age limit is on as well.
    EXPECT_FALSE(Interactable("GdprConfirm"));
    Press("GdprConfirm");
    EXPECT_TRUE(WindowShown()) << "a blocked confirm does nothing";
    SetToggle("GdprAgeLimit", true);
    EXPECT_TRUE(Interactable("GdprConfirm"));
    Press("GdprConfirm");
    EXPECT_EQ(Manager().State(), Core::ModuleState::Succeeded);
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 1}));
}

TEST_F(ConsentTest, FlexibleWindowConfirmsWhatItShows) {
    // A declined answer re-opens the window; its toggles, stored on, must not report the old "no".
    Save({1, 0, 0});
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleFlexible"}, 1);
    RunChain();
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(Interactable("GdprConfirm"));
    Press("GdprConfirm");
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 1}));
}

TEST_F(ConsentTest, FlexibleWindowConfirmsEverythingOff) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleFlexible"}, 1);
    RunChain();
    // This template opens with its toggles on, so each has to be turned off by hand.
    for (const char* toggle : {"GdprTargetedAdvertising", "GdprAnalytics", "GdprAgeLimit"})
        SetToggle(toggle, false);
    Press("GdprConfirm");
    // A full refusal is still an answer: answered is 1 and consent 0, unlike the nullopt of a run
    // in which nobody was asked.
    EXPECT_EQ(ReadSaved(), (Saved{1, 0, 0}));
    EXPECT_FALSE(LNAuthorizationTracking::HasFullConsent());
}

TEST_F(ConsentTest, AgreeButtonAcceptsEverythingWhateverTheTogglesShow) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSettingsForce"}, 2);
    RunChain();
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(world->FindObject("GdprFirstFrame"));
    // FindObject finds no hidden objects, so its result tells which page is visible; the settings
    // tests use it the same way.
    EXPECT_FALSE(world->FindObject("GdprSecondFrame")) << "the first page shows first";
    // No toggle is touched before this, yet all three values end up saved as 1.
    Press("GdprAgree");
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 1}));
    const GDPRStatus& status = LNAuthorizationTracking::GdprStatus();
    EXPECT_TRUE(status.targetedAdvertising && status.analytics && status.aboveAgeLimit);
}

TEST_F(ConsentTest, SettingsPageBlocksConfirmUnderItsOverlayUntilEveryToggleIsOn) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSettingsForce"}, 2);
    RunChain();
    Press("GdprSettings");
    EXPECT_FALSE(world->FindObject("GdprFirstFrame"));
    ASSERT_TRUE(world->FindObject("GdprSecondFrame"));
    // The overlay is visible exactly while confirming is blocked: present when the page opens,
    // gone once all three toggles are on.
    EXPECT_TRUE(world->FindObject("GdprConfirmOverlay"));
    for (const char* toggle : {"GdprTargetedAdvertising", "GdprAnalytics", "GdprAgeLimit"})
        SetToggle(toggle, true);
    EXPECT_FALSE(world->FindObject("GdprConfirmOverlay"));
    Press("GdprConfirm");
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 1}));
}

TEST_F(ConsentTest, FlexibleSettingsPageConfirmsAMix) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSettingsFlexible"}, 3);
    RunChain();
    Press("GdprSettings");
    EXPECT_FALSE(world->FindObject("GdprConfirmOverlay")) << "nothing is blocked";
    SetToggle("GdprAnalytics", false);
    Press("GdprConfirm");
    // Only analytics was turned off, and it has its own key, so consent stays at 1.
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 0}));
}

struct ChoiceCase {
    std::string name;
    std::vector<std::string> windows;
    // The remote value to look for among the templates in the list.
    int display;
    GDPRFlexibility flexibility;  // the chosen template's mode tells them apart
};

class WindowChoice : public ConsentTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WindowChoice, RemoteValueSelectsTheTemplate) {
    const ChoiceCase& c = GetParam();
    server.AnswerLocation(200, kFrance);
    Boot(c.windows, c.display);
    RunChain();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Window()->Flexibility, c.flexibility);
    // The window is created below the LNCustomGDPR object, not at the root of the scene.
    EXPECT_EQ(Window()->gameObject().transform().parent(),
              &world->FindObjectOfType<LNCustomGDPR>()->gameObject().transform());
}

// No template answers to 7, so the one for 0 is taken even though it stands second in the list. If
// there is none for 0 either, the first in the list opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowChoice,
    ::testing::Values(ChoiceCase{"FirstOfTwoWithTheSameValue",
                                 {"Templates/ConsentSimpleForce", "Templates/ConsentSimpleFlexible",
                                  "Templates/ConsentSimpleFlexibleAgain"},
                                 1,
                                 GDPRFlexibility::Flexible},
                      ChoiceCase{"UnknownValueFallsBackToZero",
                                 {"Templates/ConsentSimpleFlexible", "Templates/ConsentSimpleForce"},
                                 7,
                                 GDPRFlexibility::ForceAccepting},
                      ChoiceCase{"NoZeroFallsBackToTheFirst",
                                 {"Templates/ConsentSettingsFlexible"},
                                 7,
                                 GDPRFlexibility::Flexible}),
    [](const auto& info) { return info.param.name; });

// The location calls for a window but the list is empty. The chain must then finish instead of
// waiting for an answer that can't come, and since nobody answered, nothing is saved.
TEST_F(ConsentTest, NoTemplateCompletesTheChainWithoutSaving) {
    server.AnswerLocation(200, kFrance);
    Boot({}, 0);
    ASSERT_TRUE(StepUntil(*world, [&] { return Completed(); }));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ReadSaved(), std::nullopt);
}

TEST_F(ConsentTest, WindowOpenedAgainLaterChangesTheRecordOnly) {
    server.AnswerLocation(200, kFrance);
    Boot({"Templates/ConsentSimpleFlexible"}, 1);
    RunChain();
    Press("GdprConfirm");
    ASSERT_EQ(ReadSaved(), (Saved{1, 1, 1}));

    // Opens the window at once: it is checked without stepping the engine, and the chain has long
    // completed.
    LNAuthorizationTracking::ShowGDPR();
    ASSERT_TRUE(WindowShown());
    SetToggle("GdprTargetedAdvertising", false);
    Press("GdprConfirm");
    EXPECT_FALSE(LNAuthorizationTracking::GdprStatus().targetedAdvertising);
    // Confirming a second time leaves the completed module in the state it had.
    EXPECT_EQ(Manager().State(), Core::ModuleState::Succeeded);
}

}  // namespace
}  // namespace Lumeno::Testing
