#include "UiFixture.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using testing::UiFixture;

class RectTransformTest : public UiFixture {};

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
    EXPECT_EQ(ScreenRectOf(child), (Rect{110, 120, 30, 40}));
}

TEST_F(RectTransformTest, SafeAreaAnchorsFitAStretchedRectangleToTheSafeArea) {
    Screen::SetSafeArea({0, 60, 1080, 1780});
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& fitted = engine.CreateObject("SafeArea", &canvas.transform());
    auto& rect = fitted.AddComponent<RectTransform>();
    rect.SetSizeDelta({0, 0});
    rect.SetAnchors(Screen::SafeAreaAnchors());
    Rect placed = rect.ScreenRect();
    EXPECT_FLOAT_EQ(placed.x, 0);
    EXPECT_FLOAT_EQ(placed.y, 60);
    EXPECT_FLOAT_EQ(placed.width, 1080);
    EXPECT_FLOAT_EQ(placed.height, 1780);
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
    EXPECT_FALSE(placed.Contains({0, 0}));
}

}  // namespace
}  // namespace engine
