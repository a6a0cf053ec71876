/*
 * Drives the debug overlay through a scene built in code: whether it shows, what its log view
 * collects and how its panels are stepped. The fixture describes the scene with numbered objects,
 * runs a few frames and then reads the console and the builder back from the world. Settings
 * fixtures have to be in place before the scene is created, because visibility is checked right
 * after those frames. Log lines go in through the engine's log or straight into the console.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/services/LNDebugConsole.h"
#include "kit/services/LNDebugConsoleBuilder.h"
#include "platform/engine/Log.h"
#include "tests/kit/support/KitTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {
namespace {

using Debug::LNDebugConsole;
using Debug::LNDebugConsoleBuilder;
using engine::Json;

// The kit's root and remote configuration with the overlay: a container with the toggle, the
// log view (hidden until toggled), the module name, the stepping buttons and the panels' area.
class DebugConsoleTest : public KitTest {
protected:
    // The numbers passed to With are ids of other objects in this scene, so renumbering an object
    // means changing the references in the Console and Builder entries too. The menus are taken by
    // value and moved into the builder's data.
    void CreateKit(Json menus = Json::array(), int maxLogSize = 16000) {
        engine::testing::SceneBuilder scene;
        scene.Object(1, "LNMain").With("LNMain");
        scene.Object(2, "LNRemoteConfigManager").With("LNRemoteConfigManager");
        scene.Object(10, "Overlay");
        // The log view starts inactive and the console sits on a child of it, so the console has
        // to collect lines while its own object is hidden.
        scene.Object(11, "LogView", {{"parent", 10}, {"active", false}});
        scene.Object(12, "Console", {{"parent", 11}})
            .With("Text")
            .With("LNDebugConsole", {{"_text", 12}, {"MaxLogSize", maxLogSize}});
        scene.Object(13, "Toggle", {{"parent", 10}}).With("Image").With("Button");
        scene.Object(14, "Panels", {{"parent", 10}});
        scene.Object(15, "ModuleName", {{"parent", 10}}).With("Text");
        scene.Object(16, "Previous", {{"parent", 10}}).With("Button");
        scene.Object(17, "Next", {{"parent", 10}}).With("Button");
        scene.Object(20, "Builder")
            .With("LNDebugConsoleBuilder", {{"container", 10},
                                            {"menuButtons", 14},
                                            {"moduleNameText", 15},
                                            {"previousButton", 16},
                                            {"nextButton", 17},
                                            {"menus", std::move(menus)},
                                            {"spriteOpenIcon", "ConsoleOpen"},
                                            {"spriteCloseIcon", "ConsoleClose"},
                                            {"uiToggleButton", 13},
                                            {"console", 12}});
        scene.Instantiate(*world, "debug overlay");
        Steps(3);
    }

    // The overlay's buttons answer only while it is shown.
    void CreateShownKit(Json menus = Json::array()) {
        UseFixturesWith({{"Debug/LNDebugSettings", {{"debugMode", 1}}}});
        CreateKit(std::move(menus));
        ASSERT_TRUE(OverlayShown());
    }
    engine::GameObject& Named(const std::string& name) const {
        engine::GameObject* object = world->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    bool OverlayShown() const { return Builder().container->activeSelf(); }
    // The log view starts hidden, so its objects are found through the console.
    LNDebugConsole& Console() const { return *world->FindObjectOfType<LNDebugConsole>(true); }
    engine::GameObject& LogView() const { return Console().transform().parent()->gameObject(); }
    LNDebugConsoleBuilder& Builder() const { return *Named("Builder").GetComponent<LNDebugConsoleBuilder>(); }
    void Click(const std::string& name) const { Named(name).GetComponent<engine::Button>()->Click(); }
    std::string ModuleName() const { return Named("ModuleName").GetComponent<engine::Text>()->text(); }
    // The names of the panels shown, in order.
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        // Entries whose panel is null are passed over, and only a panel's own active flag counts,
        // not that of its parents.
        for (const auto& created : Builder().Panels())
            if (created.panel && created.panel->activeSelf()) shown.push_back(created.panel->name());
        return shown;
    }
};

struct GateCase {
    const char* name;
    int debugSetting;           // the debug settings' debugMode
    const char* remoteDefault;  // a custom default of "DebugMode", or none
    bool shown;
};

class DebugConsoleGate : public DebugConsoleTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(DebugConsoleGate, TheOverlayShowsExactlyWhenDebugModeIsOnOnceRemoteConfigurationStarted) {
    const GateCase& c = GetParam();
    Json customs = Json::array();
    if (c.remoteDefault) customs.push_back({{"name", "DebugMode"}, {"value", c.remoteDefault}});
    UseFixturesWith({{"Debug/LNDebugSettings", {{"logEnabled", true}, {"debugMode", c.debugSetting}}},
                     {"LNRemoteConfigSettings", {{"CustomDefaultValues", customs}}}});
    CreateKit();

    EXPECT_EQ(OverlayShown(), c.shown);
    // Collecting does not depend on the gate: the line must reach the console in the cases where
    // the overlay is off as well.
    engine::Log::Info("collected while hidden or shown");
    EXPECT_NE(Console().LogText().find("collected while hidden or shown"), std::string::npos);
}

// The remote value wins in both directions when there is one: setting 0 with remote 1 shows the
// overlay, setting 1 with remote 0 hides it.
INSTANTIATE_TEST_SUITE_P(DebugMode, DebugConsoleGate,
                         ::testing::Values(GateCase{"ReleaseContentKeepsItOff", 0, nullptr, false},
                                           GateCase{"TheRunsDebugSettingTurnsItOn", 1, nullptr, true},
                                           GateCase{"ARemoteValueTurnsItOn", 0, "1", true},
                                           GateCase{"ARemoteValueTurnsItOff", 1, "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugConsoleTest, ImmediateRepeatsShowOnceAndErrorsAndWarningsAreMarked) {
    CreateKit();
    // Lines logged while the scene came up would otherwise be part of the exact comparison below.
    Console().Clear();
    // Five messages give four lines. The second warning repeats the line right before it and is
    // dropped; the fourth message is the same warning after another line and shows again. The
    // colour tags around tick are taken off, so that line arrives plain.
    engine::Log::Warning("low memory");
    engine::Log::Warning("low memory");
    engine::Log::Info("<color=#00FF00>tick</color>");
    engine::Log::Warning("low memory");
    engine::Log::Error("broken");

    const std::string warning = std::string(LNDebugConsole::WARNING_PREFIX) + "low memory" +
                                std::string(LNDebugConsole::COLOR_SUFFIX) + "\n";
    EXPECT_EQ(Console().LogText(), warning + "tick\n" + warning + std::string(LNDebugConsole::ERROR_PREFIX) +
                                       "broken" + std::string(LNDebugConsole::COLOR_SUFFIX) + "\n");
    EXPECT_EQ(Console().GetComponent<engine::Text>()->text(), Console().LogText());
}

TEST_F(DebugConsoleTest, LinesFromOtherThreadsArriveOnTheNextFrameInTheirOrder) {
    CreateKit();
    Console().Clear();
    std::thread worker([] {
        engine::Log::Info("first from the worker");
        engine::Log::Info("second from the worker");
    });
    // Joining first means both lines have been logged by the time the text is read, so the empty
    // text shows that they wait for a frame, not that the worker was slow.
    worker.join();
    EXPECT_EQ(Console().LogText(), "");

    Steps(1);
    EXPECT_EQ(Console().LogText(), "first from the worker\nsecond from the worker\n");
}

TEST_F(DebugConsoleTest, TheTextKeepsToItsSizeByDroppingTheOldestLines) {
    CreateKit(Json::array(), 40);
    for (int i = 0; i < 30; ++i) Console().AddMessage("line " + std::to_string(i));

    const std::string& text = Console().LogText();
    EXPECT_LE(text.size(), 40u);
    EXPECT_EQ(text.substr(0, 5), "line ") << "only whole lines are dropped";
    EXPECT_EQ(text.substr(text.size() - 8), "line 29\n");

    // With its line break the message has 101 characters, and the last 40 of them are 39 times x
    // and the break.
    Console().AddMessage(std::string(100, 'x'));
    EXPECT_EQ(Console().LogText(), std::string(39, 'x') + "\n")
        << "a line longer than the limit keeps its end";
}

TEST_F(DebugConsoleTest, TheConsoleStopsListeningWhenItIsDestroyed) {
    CreateKit();
    world->Destroy(Console().gameObject());
    Steps(1);
    engine::Log::Info("after the console is gone");  // reaching a destroyed console would crash under ASan
    EXPECT_EQ(LNDebugConsole::Existing(), nullptr);
}

TEST_F(DebugConsoleTest, TheToggleOpensAndClosesTheLogViewAndSwapsItsIcon) {
    CreateShownKit();
    EXPECT_FALSE(LogView().activeSelf());

    Click("Toggle");
    EXPECT_TRUE(Builder().IsLogOpen());
    EXPECT_TRUE(LogView().activeSelf());
    // The icon stands for what the next click does: the close icon while the log is open, the open
    // icon while it is closed.
    EXPECT_EQ(Named("Toggle").GetComponent<engine::Image>()->sprite(), "ConsoleClose");

    Click("Toggle");
    EXPECT_FALSE(LogView().activeSelf());
    EXPECT_EQ(Named("Toggle").GetComponent<engine::Image>()->sprite(), "ConsoleOpen");
}

TEST_F(DebugConsoleTest, PanelsWrapAroundAndTheirNamesFollowThem) {
    // The second entry has no debugPanel and gets no place in the list, so four menus give three
    // panels: A at index 0, B at 1 and C at 2.
    CreateShownKit(Json::array({{{"moduleName", "Analytics"}, {"debugPanel", "Templates/DebugPanelA"}},
                                {{"moduleName", "Without panel"}},
                                {{"moduleName", "Ads"}, {"debugPanel", "Templates/DebugPanelB"}},
                                {{"moduleName", "Console"}, {"debugPanel", "Templates/DebugPanelC"}}}));
    ASSERT_EQ(Builder().Panels().size(), 3u);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"DebugPanelA"});
    EXPECT_EQ(ModuleName(), "Analytics");
    EXPECT_EQ(Builder().Panels()[0].panel->transform().parent(), &Named("Panels").transform());

    // Stepping back from index 0 wraps to the last one, 2.
    Click("Previous");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"DebugPanelC"});
    EXPECT_EQ(ModuleName(), "Console");

    // From 2 the first step wraps to 0 and the second reaches 1, so the entry without a panel is
    // not a stop on the way.
    Click("Next");
    Click("Next");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"DebugPanelB"});
    EXPECT_EQ(ModuleName(), "Ads");

    Click("Next");
    Click("Next");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"DebugPanelA"});
    EXPECT_EQ(ModuleName(), "Analytics");
}

// An empty list has no index to wrap to, so both buttons must leave the list and the name as they
// are.
TEST_F(DebugConsoleTest, SteppingWithoutPanelsDoesNothing) {
    CreateShownKit();
    Click("Next");
    Click("Previous");
    EXPECT_TRUE(Builder().Panels().empty());
    EXPECT_EQ(ModuleName(), "");
}

}  // namespace
}  // namespace Lumeno::Testing
