/*
 * Tests when the update pop-up appears and how its two buttons close it. The fixture fixes the
 * application's version, creates the kit and the pop-up, and overrides the remote version and
 * closable switch before any frame runs. The first step lets the GDPR module complete, and that is
 * when the pop-up compares versions and shows itself. Tests therefore look at the hidden state
 * before stepping and at the decision afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNUpdatePopup.h"
#include "tests/kit/support/KitTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {
namespace {

using Core::LNUpdatePopup;
using RemoteConfig::LNRemoteConfig;

constexpr const char* kAppVersion = "1.4.2";

// The kit's start with an update pop-up beside it, the application at 1.4.2 and the remote
// version and closable switch as a case sets them.
class UpdatePopupTest : public KitTest {
protected:
    void SetUp() override {
        // The base part comes first: it creates the engine and sets the application info that is
        // copied and changed here. Its TearDown restores the earlier info, so the version does not
        // leak into other tests.
        KitTest::SetUp();
        auto info = engine::Application::Info();
        info.version = kAppVersion;
        engine::Application::SetInfo(info);
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventSimple.Subscribe(
            [this](const Analytics::DesignEventSimpleArgs& e) {
                if (e.eventId == LNUpdatePopup::EVENT_SHOWN) ++shownEvents;
            });
    }
    // Everything is created; the GDPR module completes within the first frame.
    void Create(const std::string& remoteVersion, int closable = 1) {
        ModuleScene().Instantiate(*world);
        // The numbers in the LNUpdatePopup fields are the ids of the objects declared below, so
        // they must be changed together. The buttons are children of the panel, and the panel is a
        // child of the pop-up's object.
        engine::testing::SceneBuilder()
            .Object(800, "Update")
            .With("LNUpdatePopup", {{"popUp", 801}, {"UpdateAppButton", 802}, {"CloseButton", 803}})
            .Object(801, "UpdatePanel", {{"parent", 800}})
            .Object(802, "UpdateApp", {{"parent", 801}})
            .With("Button")
            .Object(803, "UpdateClose", {{"parent", 801}})
            .With("Button")
            .Instantiate(*world);
        // Set before the first frame, as the pop-up makes its decision during it and would
        // otherwise work from the defaults.
        LNRemoteConfig::OverrideDefaultValue(LNUpdatePopup::RC_VERSION_TO_BE_UPDATED, remoteVersion);
        LNRemoteConfig::OverrideDefaultValue(LNUpdatePopup::RC_CLOSABLE, closable);
    }
    static LNUpdatePopup& Popup() { return *engine::Engine::Current().FindObjectOfType<LNUpdatePopup>(); }
    // Hidden ones included.
    static engine::Button& ButtonNamed(std::string_view name) {
        // Passing true matters because the close button is looked up while the pop-up is hidden or
        // not closable. An unknown name throws and so fails the test at the lookup.
        for (engine::Button* button : engine::Engine::Current().FindObjectsOfType<engine::Button>(true))
            if (button->gameObject().name() == name) return *button;
        throw std::logic_error("no button " + std::string(name));
    }
    static bool CloseButtonShown() { return ButtonNamed("UpdateClose").gameObject().activeSelf(); }

    int shownEvents = 0;
};

TEST_F(UpdatePopupTest, TheApplicationsOwnVersionIsTheDefaultSoNothingIsAsked) {
    // Does not use Create, whose overrides would hide the defaults under test. The pop-up has no
    // panel or buttons wired, which is enough as it is not shown.
    ModuleScene().Instantiate(*world);
    engine::testing::SceneBuilder().Object(800, "Update").With("LNUpdatePopup").Instantiate(*world);
    Steps(1);
    EXPECT_EQ(LNRemoteConfig::GetStringValue(LNUpdatePopup::RC_VERSION_TO_BE_UPDATED), kAppVersion);
    EXPECT_TRUE(LNRemoteConfig::GetBooleanValue(LNUpdatePopup::RC_CLOSABLE));
    EXPECT_TRUE(Popup().IsAppUpToDate());
    EXPECT_EQ(shownEvents, 0);
}

// One remote version and whether it should bring up the pop-up on an application at 1.4.2.
struct VersionCase {
    const char* remote;
    bool asked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase. A failing case then prints as its version, such as 1.10.0.
void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.remote;
}

class UpdatePopupVersions : public UpdatePopupTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(UpdatePopupVersions, OnlyANewerRemoteVersionAsksOnceTheGdprModuleHasCompleted) {
    Create(GetParam().remote);
    EXPECT_FALSE(Popup().IsShown()) << "hidden until the GDPR module completes";
    EXPECT_FALSE(CloseButtonShown());
    Steps(1);
    EXPECT_EQ(Popup().IsShown(), GetParam().asked);
    EXPECT_EQ(Popup().IsAppUpToDate(), !GetParam().asked);
    EXPECT_EQ(shownEvents, GetParam().asked ? 1 : 0);
}

// Only the parts both versions have count, and a part that is no number compares equal.
INSTANTIATE_TEST_SUITE_P(UpdatePopup, UpdatePopupVersions,
                         ::testing::Values(VersionCase{"1.4.2", false}, VersionCase{"1.3.9", false},
                                           VersionCase{"0.9", false}, VersionCase{"1.4.3", true},
                                           VersionCase{"1.10.0", true}, VersionCase{"2.0", true},
                                           VersionCase{"1.4.2.1", false}, VersionCase{"1.4.beta", false}));

TEST_F(UpdatePopupTest, ClosableItOffersCloseAndTheStoreButtonClosesIt) {
    // 5 against 4 in the second part makes this version newer, so the pop-up is due after one
    // frame.
    Create("1.5.0", 1);
    Steps(1);
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_TRUE(CloseButtonShown());
    // Shown already: the GDPR module's completion again changes nothing.
    Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Raise(true);
    EXPECT_EQ(shownEvents, 1);

    // The store page is opened, which here leaves a log line with the application's identifier,
    // and a closable pop-up is hidden by the click itself, before another frame runs.
    ButtonNamed("UpdateApp").Click();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Opening URL https://play.google.com/store/apps/details?id=" +
                                                 engine::Application::Info().identifier));
    EXPECT_FALSE(Popup().IsShown());
    // One more frame is run before the return from the store page is looked for.
    Steps(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Back from the store page"));
}

TEST_F(UpdatePopupTest, TheCloseButtonHidesIt) {
    Create("1.5.0", 1);
    Steps(1);
    ButtonNamed("UpdateClose").Click();
    EXPECT_FALSE(Popup().IsShown());
    // Both buttons hide a closable pop-up, so the missing store line is what shows that the right
    // one was handled.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Opening URL"));
}

TEST_F(UpdatePopupTest, NotClosableItHasNoCloseButtonAndStaysUpAfterTheStore) {
    Create("1.5.0", 0);
    Steps(1);
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_FALSE(CloseButtonShown());
    ButtonNamed("UpdateApp").Click();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Opening URL https://play.google.com/store/apps/details?id="));
    // Unlike the closable case, the same click leaves the pop-up up, and with no close button
    // shown the player still has the update request in front of them.
    EXPECT_TRUE(Popup().IsShown());
}

}  // namespace
}  // namespace Lumeno::Testing
