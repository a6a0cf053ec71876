/*
 * Builds canvases in code, draws them with UiDrawer into a painter that records its calls, and
 * checks which calls come out, in what order and at which window pixels. Tests add objects through
 * the fixture's helpers, set their components, then call Draw and filter the recording by call
 * kind. Rectangles go in with y counted up from the bottom of a 400 by 800 screen and come out
 * with y counted down from the top, so a rectangle's expected y is 800 - (y + height).
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::frontend {
namespace {

using testing::Call;
using testing::RecordingPainter;

constexpr Color kBlue{0, 0, 1, 1};

class UiDrawerTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(400, 800); }
    // Screen's size and safe area are static and outlive the fixture; without the reset a test's
    // values could carry over into later tests in the same process.
    void TearDown() override { Screen::Reset(); }

    GameObject& AddCanvas(const char* name, int sortingOrder) {
        GameObject& o = engine.CreateObject(name);
        o.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return o;
    }
    // A rectangle at (x, y) from the screen's bottom left.
    GameObject& AddRect(GameObject& parent, const char* name, Rect r) {
        GameObject& o = engine.CreateObject(name, &parent.transform());
        auto& rect = o.AddComponent<RectTransform>();
        // Both anchors coincide, so the size delta is the rectangle's full size, and with the
        // pivot at its lower left corner the anchored position is that corner.
        rect.SetAnchors({{0, 0}, {0, 0}});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(r.min());
        rect.SetSizeDelta(r.size());
        return o;
    }
    Image& AddImage(GameObject& parent, const char* name, Rect r, Color color) {
        auto& image = AddRect(parent, name, r).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    RecordingPainter Draw(bool outlineSafeArea = false) {
        RecordingPainter painter({400, 800});
        UiDrawer::Draw(engine, painter, outlineSafeArea);
        return painter;
    }

    Engine engine;
};

TEST_F(UiDrawerTest, CanvasesDrawInSortingOrderAndTheirObjectsInHierarchyOrder) {
    // Top is created first but has to be drawn last, so creation order alone cannot pass.
    GameObject& top = AddCanvas("Top", 5);
    GameObject& bottom = AddCanvas("Bottom", 0);
    AddImage(top, "Popup", {0, 0, 100, 50}, Color::Red());
    GameObject& panel = AddRect(bottom, "Panel", {10, 700, 200, 100});
    panel.AddComponent<Image>().SetColor(kBlue);
    AddImage(panel, "Inside", {20, 710, 10, 10}, Color::Green());
    AddImage(bottom, "After", {0, 0, 5, 5}, Color::White());

    auto fills = Draw().Of(Call::FillRect);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].color, kBlue);
    EXPECT_EQ(fills[1].color, Color::Green()) << "a child draws over its parent";
    EXPECT_EQ(fills[2].color, Color::White()) << "a later sibling draws over an earlier one's children";
    EXPECT_EQ(fills[3].color, Color::Red()) << "the higher sorting order is on top";
    // The screen counts from the bottom, the window from the top.
    EXPECT_EQ(fills[0].rect, (PixelRect{10, 0, 200, 100}));
    // 800 - (0 + 50) = 750 for the popup; the panel above reaches 700 + 100 = 800, the screen's
    // top edge, hence its y of 0.
    EXPECT_EQ(fills[3].rect, (PixelRect{0, 750, 100, 50}));
}

// Four images drop out for four different reasons: an inactive object, a disabled component, a
// clear colour and a disabled canvas. The one fill left has to be the bar.
TEST_F(UiDrawerTest, HiddenDisabledAndClearImagesAreNotDrawnAndFillCutsFromTheRight) {
    GameObject& canvas = AddCanvas("Canvas", 0);
    AddImage(canvas, "Hidden", {0, 0, 10, 10}, Color::Red()).gameObject().SetActive(false);
    AddImage(canvas, "Disabled", {0, 0, 10, 10}, Color::Red()).SetEnabled(false);
    AddImage(canvas, "Clear", {0, 0, 10, 10}, Color::Clear());
    AddImage(canvas, "Bar", {100, 100, 200, 20}, kBlue).SetFillAmount(0.25f);
    GameObject& off = AddCanvas("Off", 1);
    AddImage(off, "OnDisabledCanvas", {0, 0, 10, 10}, Color::Red());
    off.GetComponent<Canvas>()->SetEnabled(false);

    auto fills = Draw().Of(Call::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    // A quarter of 200 is 50, with the left edge staying at 100; y is 800 - (100 + 20) = 680.
    EXPECT_EQ(fills[0].rect, (PixelRect{100, 680, 50, 20}));
}

TEST_F(UiDrawerTest, TextsShowWithoutMarkupFromTheirTopLeftWrappedToTheirWidth) {
    GameObject& canvas = AddCanvas("Canvas", 0);
    auto& text = AddRect(canvas, "Hint", {50, 400, 300, 60}).AddComponent<Text>();
    text.SetText("Find the <color=#FF0000>red</color> key");
    text.SetFontSize(24);
    text.SetColor(Color::Yellow());

    auto texts = Draw().Of(Call::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Find the red key");
    // The rectangle's top is 400 + 60 = 460 from the bottom, so 340 from the window's top.
    EXPECT_EQ(texts[0].points[0], Vec2(50, 340));
    EXPECT_EQ(texts[0].size, 24);
    EXPECT_EQ(texts[0].wrapWidth, 300);
    EXPECT_EQ(texts[0].color, Color::Yellow());
}

TEST_F(UiDrawerTest, AToggleShowsItsValue) {
    GameObject& canvas = AddCanvas("Canvas", 0);
    auto& toggle = AddRect(canvas, "Sound", {0, 0, 200, 40}).AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    RecordingPainter off = Draw();
    ASSERT_EQ(off.Of(Call::OutlineRect).size(), 1u);
    // The box is a square as high as the toggle, 40, at its left end, and does not take the whole
    // width of 200.
    EXPECT_EQ(off.Of(Call::OutlineRect)[0].rect, (PixelRect{0, 760, 40, 40}));
    EXPECT_TRUE(off.Of(Call::FillRect).empty());

    toggle.SetIsOnWithoutNotify(true);
    auto marks = Draw().Of(Call::FillRect);
    ASSERT_EQ(marks.size(), 1u);
    // The mark sits 8 pixels inside the box on every side: 40 - 2 * 8 = 24, and 760 + 8 = 768.
    EXPECT_EQ(marks[0].rect, (PixelRect{8, 768, 24, 24}));
}

TEST_F(UiDrawerTest, TheJoystickShowsWhereAFingerHoldsItOnly) {
    GameObject& canvas = AddCanvas("Canvas", 0);
    GameObject& zone = AddRect(canvas, "Joystick", {0, 0, 400, 400});
    zone.AddComponent<Image>().SetColor(Color::Clear());
    auto& joystick = zone.AddComponent<FloatingJoystick>();
    EXPECT_TRUE(Draw().Of(Call::FillCircle).empty()) << "nothing shows at rest";

    // Press and move go into separate steps: the first fixes the base under the finger, the second
    // tilts the handle a full radius away from it.
    Input::SetPointer({100, 200}, true);
    engine.Step(1.0f / 60.0f);
    Input::SetPointer({100 + joystick.radius(), 200}, true);
    engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(joystick.IsPressed());
    auto circles = Draw().Of(Call::FillCircle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].points[0], Vec2(100, 600)) << "the base where the finger went down";
    EXPECT_EQ(circles[0].size, joystick.radius());
    EXPECT_EQ(circles[1].points[0], Vec2(100 + joystick.radius(), 600)) << "the handle, tilted right";

    Input::SetPointer({100 + joystick.radius(), 200}, false);
    engine.Step(1.0f / 60.0f);
    Input::SetJoystick({0, 1});  // the keys
    engine.Step(1.0f / 60.0f);
    // The joystick counts as pressed by the keys too, so the missing circles below cannot come
    // from it being at rest.
    ASSERT_TRUE(joystick.IsPressed());
    EXPECT_TRUE(Draw().Of(Call::FillCircle).empty()) << "keys tilt it unseen";
}

TEST_F(UiDrawerTest, ACanvasAuthoredForALargerScreenDrawsItsTextsAndJoystickScaledToThisOne) {
    GameObject& canvas = AddCanvas("Canvas", 0);
    canvas.GetComponent<Canvas>()->SetReferenceResolution({800, 1600});  // twice the screen
    // Sizes here are in reference units, which the canvas halves: left 100 becomes 50, the top
    // edge 920 becomes 460, width 600 becomes 300 and font size 48 becomes 24.
    auto& text = AddRect(canvas, "Title", {100, 800, 600, 120}).AddComponent<Text>();
    text.SetText("Dread House");
    text.SetFontSize(48);
    GameObject& zone = AddRect(canvas, "Joystick", {0, 0, 800, 800});
    zone.AddComponent<Image>().SetColor(Color::Clear());
    auto& joystick = zone.AddComponent<FloatingJoystick>();
    joystick.SetRadius(150);

    Input::SetPointer({100, 200}, true);
    engine.Step(1.0f / 60.0f);
    // The authored radius 150 is 75 on this screen, so 100 + 75 = 175 reaches full tilt; unscaled,
    // the tilt would be only half.
    Input::SetPointer({175, 200}, true);
    engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(joystick.Direction().x, 1.0f, 1e-5f) << "75 screen pixels are the whole authored radius";

    RecordingPainter painter = Draw();
    auto texts = painter.Of(Call::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], Vec2(50, 340));
    EXPECT_EQ(texts[0].size, 24);
    EXPECT_EQ(texts[0].wrapWidth, 300);
    auto circles = painter.Of(Call::FillCircle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].size, 75);
    EXPECT_EQ(circles[1].points[0], Vec2(175, 600));
}

TEST_F(UiDrawerTest, TheSafeAreaIsOutlinedOnlyWhenAsked) {
    Screen::SetSafeArea({0, 40, 400, 700});
    EXPECT_TRUE(Draw(false).Of(Call::OutlineRect).empty());
    auto outlines = Draw(true).Of(Call::OutlineRect);
    ASSERT_EQ(outlines.size(), 1u);
    // 40 + 700 = 740 from the bottom leaves 60 above the safe area.
    EXPECT_EQ(outlines[0].rect, (PixelRect{0, 60, 400, 700}));
}

}  // namespace
}  // namespace engine::frontend
