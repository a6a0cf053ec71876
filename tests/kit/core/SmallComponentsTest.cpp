/*
 * Tests the kit's small scene components: texts filled from the settings, clickable links, the
 * safe area, and the movers. Each test describes an object with SceneBuilder, instantiates it in
 * the fixture's world and checks the result. The text and safe area components do their work
 * during instantiation, so those tests take no step. The movers are stepped with chosen frame
 * times, which shows whether a movement depends on time or on the number of frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/HyperlinksTMP.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/kit/support/KitTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {
namespace {

using engine::Vec3;

class SmallComponentsTest : public KitTest {
protected:
    // The screen's size and safe area are static state and would otherwise carry over into the
    // next test.
    void TearDown() override {
        engine::Screen::Reset();
        KitTest::TearDown();
    }
    // One object at `position` with the component `type` and its fields.
    engine::GameObject& Spawn(const std::string& type, engine::Json fields, Vec3 position = {1, 2, 3}) {
        // The default position differs on each axis, so a movement along the wrong one shows. The
        // returned object belongs to the world.
        engine::testing::SceneBuilder scene;
        scene.Object(1, "Mover", {{"position", {position.x, position.y, position.z}}})
            .With(type, std::move(fields));
        return *scene.Instantiate(*world).front();
    }
    // A text element with links on a canvas, and the link opener reading it. Font size 20 gives
    // cells 10 px wide from the left edge of the rectangle (100, 1000, 200, 96), on a line 24 px
    // high from its top.
    void LinkText(const std::string& text) {
        engine::testing::SceneBuilder scene;
        scene.Object(1, "Canvas").With("Canvas");
        // The text is object 2, a child of the canvas; textMessage below refers to it by that
        // number, so the link opener reads the text on its own object.
        scene.Object(2, "Text", {{"parent", 1}})
            .With("RectTransform", {{"anchorMin", {0, 0}},
                                    {"anchorMax", {0, 0}},
                                    {"pivot", {0, 0}},
                                    {"anchoredPosition", {100, 1000}},
                                    {"sizeDelta", {200, 96}}})
            .With("Text", {{"text", text}, {"fontSize", 20}})
            .With("HyperlinksTMP", {{"textMessage", 2}});
        auto roots = scene.Instantiate(*world);
        links = roots.front()->transform().GetChild(0)->gameObject().GetComponent<Core::HyperlinksTMP>();
    }
    // Centre of a character cell on the first line. Column 5 gives x = 100 + 50 + 5 = 155; y is
    // the top edge, 1000 + 96, less half the line height, 1084.
    static engine::Vec2 Cell(int column) { return {100 + 10.0f * column + 5, 1096 - 12}; }
    // Null until LinkText has run, and valid only as long as the world that owns the component.
    Core::HyperlinksTMP* links = nullptr;

    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(SmallComponentsTest, TheVersionTextShowsTheKitVersion) {
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Version").With("Text", {{"text", "?"}}).With("LNVersionText");
    auto& version = *scene.Instantiate(*world).front();
    EXPECT_EQ(version.GetComponent<engine::Text>()->text(), "2.4.1");
}

TEST_F(SmallComponentsTest, TheGameNameReplacesEveryPlaceholder) {
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Title")
        .With("Text", {{"text", "{GameName}: welcome to {GameName}"}})
        .With("LNTMPProText");
    auto& title = *scene.Instantiate(*world).front();
    EXPECT_EQ(title.GetComponent<engine::Text>()->text(), "Kit Test: welcome to Kit Test");
}

TEST_F(SmallComponentsTest, WithoutAGameNameTheTextIsLeftAsItIsWithAWarning) {
    // Comes before the scene is built, because the component reads the name during instantiation.
    UseFixturesWith({{"LNMainSettings", {{"version", "2.4.1"}, {"GameName", ""}}}});
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Title").With("Text", {{"text", "Play {GameName}"}}).With("LNTMPProText");
    auto& title = *scene.Instantiate(*world).front();
    EXPECT_EQ(title.GetComponent<engine::Text>()->text(), "Play {GameName}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameName"));
}

TEST_F(SmallComponentsTest, ATextComponentWithoutTextIsReportedByItsObject) {
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Bare").With("LNVersionText");
    scene.Instantiate(*world);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bare' has no Text"));
}

// Letters, digits and - . _ ~ stay as they are and every other byte becomes % and two hex digits.
// A slash or question mark in an id is encoded as well, so the id remains a single path segment.
// The last case holds a two-byte UTF-8 character, which gives two escapes.
TEST_F(SmallComponentsTest, LinkIdsArePercentEncodedBelowTheFixedAddress) {
    struct Case {
        const char* id;
        const char* address;
    };
    const Case cases[] = {
        {"privacy", "https://lumeno.games/privacy"},
        {"terms-of_use.v2~", "https://lumeno.games/terms-of_use.v2~"},
        {"@evil.example/x?y=1", "https://lumeno.games/%40evil.example%2Fx%3Fy%3D1"},
        {"a b\xC3\xA9", "https://lumeno.games/a%20b%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::HyperlinksTMP::LinkAddress(c.id), c.address) << c.id;
}

TEST_F(SmallComponentsTest, AClickOnALinkOpensItsAddressAndElsewhereNothing) {
    // Tags take up no cell, so columns count visible characters: "policy" covers 4 to 9 and the x
    // is 14.
    LinkText("See <link=\"privacy\">policy</link> or <link=\"\">x</link>");  // "See policy or x"
    links->OnPointerClick(Cell(1));                                          // 'e' of "See"
    links->OnPointerClick(Cell(14));                                         // the link with an empty id
    // Checked before the valid click, since the log keeps all earlier lines.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Link clicked"));
    links->OnPointerClick(Cell(5));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Link clicked: privacy"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "https://lumeno.games/privacy"));
}

TEST_F(SmallComponentsTest, TheSafeAreaFitsTheAnchorsToTheScreensSafeArea) {
    // The screen is set up before the panel is created, as the anchors are fitted during
    // instantiation.
    engine::Screen::SetSize(1000, 2000);
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Panel").With("RectTransform").With("LNSafeArea");
    auto& panel = *scene.Instantiate(*world).front();
    const auto* rect = panel.GetComponent<engine::RectTransform>();
    // The area starts at 100 of 2000, which is 0.05, and ends at 100 + 1800 = 1900, which is 0.95.
    // Its full width gives 0 and 1 in x.
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
}

TEST_F(SmallComponentsTest, TheTranslationStepsEachFrameAndJumpsBackOnceTheVectorIsCovered) {
    auto& mover = Spawn("TransformTranslation", {{"movementVector", {10, 0, 0}}, {"speed", 1}});
    // The step does not depend on the frame time: this long frame and the short ones below each
    // move 0.1. That fits the vector times the speed over 100, here 10 * 1 / 100.
    Steps(1, 0.5f);
    ExpectNear(mover.transform().position(), {1.1f, 2, 3});
    // 99 frames in all: 1 + 99 * 0.1 = 10.9, one step short of the full vector.
    Steps(98, 0.001f);
    ExpectNear(mover.transform().position(), {10.9f, 2, 3});
    Steps(1);
    EXPECT_EQ(mover.transform().position(), (Vec3{1, 2, 3})) << "the 100th frame covers the vector";
    Steps(1);
    ExpectNear(mover.transform().position(), {1.1f, 2, 3});
}

TEST_F(SmallComponentsTest, ALocalTranslationMovesInItsParentsSpace) {
    auto& parent = world->CreateObject("Parent");
    // Far from the origin, so that local and world positions cannot be confused.
    parent.transform().SetPosition({100, 0, 0});
    auto& mover =
        Spawn("TransformTranslation", {{"movementVector", {0, -5, 0}}, {"speed", 2}, {"local", true}});
    // With false the mover keeps its local position (1, 2, 3); keeping the world position would
    // make its local x -99.
    mover.transform().SetParent(&parent.transform(), false);
    Steps(1);
    // One step is -5 * 2 / 100 = -0.1, so y goes from 2 to 1.9.
    ExpectNear(mover.transform().localPosition(), {1, 1.9f, 3});
}

// At 0.5 s, a quarter of the period, the full vector is added: 2 + 4 = 6. At 1.5 s, three
// quarters, the object is back at 2, and at 2.5 s the next period peaks again. This fits the
// vector times (sin + 1) / 2, so the offset never turns negative.
TEST_F(SmallComponentsTest, TheOscillatorSwingsOncePerPeriod) {
    auto& mover = Spawn("Oscillator", {{"movementVector", {0, 4, 0}}, {"period", 2}});
    Steps(1, 0.5f);
    ExpectNear(mover.transform().position(), {1, 6, 3});
    Steps(1, 1.0f);
    ExpectNear(mover.transform().position(), {1, 2, 3});
    Steps(2, 0.5f);
    ExpectNear(mover.transform().position(), {1, 6, 3});
}

// A period of 0 defines no swing, so the object must keep its position exactly.
TEST_F(SmallComponentsTest, AnOscillatorWithoutAPeriodStaysPut) {
    auto& mover = Spawn("Oscillator", {{"movementVector", {0, 4, 0}}, {"period", 0}});
    Steps(3, 0.5f);
    EXPECT_EQ(mover.transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(SmallComponentsTest, TheRotationTurnsAboutTheChosenAxesOnly) {
    auto& turning = Spawn("TransformRotation", {{"RotationSpeed", 90}, {"y", true}});
    Steps(1, 0.5f);
    // The speed is in degrees per second: 90 * 0.5 = 45.
    EXPECT_NEAR(turning.transform().localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(turning.transform().localEulerAngles().x, 0.0f, 1e-3f);

    // With no axis chosen the rotation must stay exactly the identity, whatever the speed.
    auto& still = Spawn("TransformRotation", {{"RotationSpeed", 90}});
    Steps(2, 0.5f);
    EXPECT_EQ(still.transform().localRotation(), engine::Quat::Identity());
}

}  // namespace
}  // namespace Lumeno::Testing
