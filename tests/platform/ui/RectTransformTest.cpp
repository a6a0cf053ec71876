/*
 * Checks how anchors, pivot, offset and size turn into screen rectangles, from a single child up
 * to a canvas scaled to fit the screen. Two tables hold the expected rectangles, and their tests
 * apply one row after another to the same objects. The results are read without stepping a frame,
 * so a rectangle has to reflect a new setting or screen size at once. The origin is the lower left
 * corner, with y growing upwards.
 */
#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

using testing::UiFixture;

class RectTransformTest : public UiFixture {};

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot point sits at the
// same fraction of the anchor span, moved by anchoredPosition. For "stretched with margins" the
// width is 400 - 40 = 360 and the pivot x is 100 + 200 = 300, so the left edge is 300 - 180 = 120.
// For "stretched, pivot moved" the pivot y is 200 + 600 + 5 = 805, and the full height of 600
// below it puts the bottom at 205.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

// The parent is the rectangle (100, 200, 400, 600).
const PlacementCase kPlacements[] = {
    {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 475, 100, 50}},
    {"offset from the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -20},
     {100, 50},
     {260, 455, 100, 50}},
    {"pivot at the lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 500, 100, 50}},
    {"pivot at the upper right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, {200, 450, 100, 50}},
    {"anchored to the top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {410, 750, 80, 40}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 600}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 540}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 100}, {100, 220, 400, 100}},
    {"stretched, pivot moved", {0, 0}, {1, 1}, {0, 1}, {5, 5}, {0, 0}, {105, 205, 400, 600}},
};

TEST_F(RectTransformTest, AnchorsPivotOffsetAndSizePlaceTheRectangleInsideItsParent) {
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& parent = AddElement("Parent", canvas, {100, 200, 400, 600});
    GameObject& child = engine.CreateObject("Child", &parent.transform());
    auto& rect = child.AddComponent<RectTransform>();
    // One child serves all rows, so each row must set all five properties or values from the row
    // before would leak in.
    for (const PlacementCase& c : kPlacements) {
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.ScreenRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, ACanvasCoversTheScreenAndStretchedChildrenFollowTheScreenSize) {
    GameObject& canvas = AddCanvas("Canvas");
    canvas.AddComponent<RectTransform>().SetSizeDelta({10, 10});  // ignored: a canvas is the screen
    GameObject& panel = engine.CreateObject("Panel", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchors({{0, 0}, {1, 1}});
    rect.SetSizeDelta({0, 0});
    EXPECT_EQ(ScreenRectOf(canvas), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(rect.ScreenRect(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSize(720, 1280);
    EXPECT_EQ(rect.ScreenRect(), (Rect{0, 0, 720, 1280}));
}

TEST_F(RectTransformTest, ObjectsWithoutARectangleTakeTheirParentsAndAreSkippedByTheirChildren) {
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& panel = AddElement("Panel", canvas, {100, 100, 200, 200});
    GameObject& group = engine.CreateObject("Group", &panel.transform());  // a plain object in between
    GameObject& child = AddElement("Child", group, {10, 20, 30, 40});
    EXPECT_EQ(ScreenRectOf(group), (Rect{100, 100, 200, 200}));
    // The child's offset (10, 20) counts from the panel's corner at (100, 100), as if the group
    // were not there.
    EXPECT_EQ(ScreenRectOf(child), (Rect{110, 120, 30, 40}));
}

TEST_F(RectTransformTest, SafeAreaAnchorsFitAStretchedRectangleToTheSafeArea) {
    Screen::SetSafeArea({0, 60, 1080, 1780});
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& fitted = engine.CreateObject("SafeArea", &canvas.transform());
    auto& rect = fitted.AddComponent<RectTransform>();
    rect.SetSizeDelta({0, 0});
    // The anchors run from 60 / 1920 to 1840 / 1920 in height. These fractions are rounded, hence
    // the float comparisons below.
    rect.SetAnchors(Screen::SafeAreaAnchors());
    Rect placed = rect.ScreenRect();
    EXPECT_FLOAT_EQ(placed.x, 0);
    EXPECT_FLOAT_EQ(placed.y, 60);
    EXPECT_FLOAT_EQ(placed.width, 1080);
    EXPECT_FLOAT_EQ(placed.height, 1780);
}

struct ScaledCase {
    const char* name;
    int screenWidth, screenHeight;
    float scale;
    Rect title;   // authored: 800 x 160 in the middle
    Rect button;  // authored: 120 x 120, 80 px in from the top right corner
};

// The canvas names the 1080 x 1920 screen it was authored for.
// clang-format off
const ScaledCase kScaledCases[] = {
    {"authored size", 1080, 1920, 1.0f, {140, 880, 800, 160}, {940, 1780, 120, 120}},
    {"phone-shaped window", 450, 800, 450.0f / 1080,
     {58.333f, 366.667f, 333.333f, 66.667f}, {391.667f, 741.667f, 50, 50}},
    {"wide window: the height decides", 1000, 800, 800.0f / 1920,
     {333.333f, 366.667f, 333.333f, 66.667f}, {941.667f, 741.667f, 50, 50}},
};
// clang-format on

TEST_F(RectTransformTest, ACanvasAuthoredForAScreenSizeIsLaidOutInItAndScaledToFitTheScreen) {
    GameObject& canvasObject = AddCanvas("Canvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.SetReferenceResolution({1080, 1920});
    GameObject& panel = engine.CreateObject("Panel", &canvasObject.transform());
    auto& title = panel.AddComponent<RectTransform>();
    // Only the size is set, so the expected position also relies on the default anchors and pivot
    // being in the centre.
    title.SetSizeDelta({800, 160});
    GameObject& corner = engine.CreateObject("Reload", &panel.transform());
    auto& button = corner.AddComponent<RectTransform>();
    button.SetAnchors({{1, 1}, {1, 1}});
    button.SetAnchoredPosition({-80, -80});
    button.SetSizeDelta({120, 120});
    GameObject& group = engine.CreateObject("Group", &canvasObject.transform());
    auto& fill = group.AddComponent<RectTransform>();
    fill.SetAnchors({{0, 0}, {1, 1}});
    fill.SetSizeDelta({0, 0});
    // The button's anchors now refer to the group, which fills the canvas. Under the title they
    // would mean the corner of an 800 x 160 box.
    corner.transform().SetParent(&group.transform());

    // The expected values in the table are rounded to three decimals, so an exact comparison would
    // fail.
    auto expectNear = [](Rect actual, Rect expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
        EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
    };
    for (const ScaledCase& c : kScaledCases) {
        Screen::SetSize(c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(UiScaleOf(corner), c.scale) << c.name;
        expectNear(ScreenRectOf(canvasObject), Screen::Bounds(), c.name);
        expectNear(ScreenRectOf(group), Screen::Bounds(), c.name);
        expectNear(title.ScreenRect(), c.title, c.name);
        expectNear(button.ScreenRect(), c.button, c.name);
    }
    // A zero reference size turns scaling off. The title keeps its 800 x 160 px around the centre
    // (225, 400), so its left edge is at 225 - 400 = -175, off the screen.
    canvas.SetReferenceResolution({0, 0});
    Screen::SetSize(450, 800);
    EXPECT_EQ(title.ScreenRect(), (Rect{-175, 320, 800, 160})) << "without an authored size, screen pixels";
}

TEST_F(RectTransformTest, AZeroSizedScreenGivesEmptyRectanglesThatNothingHits) {
    Screen::SetSize(0, 0);
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& panel = engine.CreateObject("Panel", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchors({{0, 0}, {1, 1}});
    rect.SetSizeDelta({0, 0});
    Rect placed = rect.ScreenRect();
    EXPECT_EQ(placed, (Rect{0, 0, 0, 0}));
    // Even the point at its own corner is not inside an empty rectangle.
    EXPECT_FALSE(placed.Contains({0, 0}));
}

}  // namespace
}  // namespace engine
