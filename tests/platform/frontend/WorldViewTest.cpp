/*
 * Checks the top-down view that turns ground positions into window pixels, and the collider
 * outlines drawn through it. A view is built from a centre and a zoom, from a followed position,
 * or from bounds to fit. World x and z then become window x and y, while height drops out. The
 * footprint tests use a view of 10 pixels per metre centred on the origin, so the origin lands at
 * (200, 400) and metres can be read off as pixels.
 */
#include <gtest/gtest.h>

#include "platform/frontend/ShapeOutline.h"
#include "platform/frontend/WorldView.h"
#include "platform/motion/VirtualCamera.h"

namespace engine::frontend {
namespace {

constexpr Vec2 kWindow{400, 800};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(WorldView, XRunsRightAndZRunsUpTheWindow) {
    // The view's centre (2, 3) lands in the middle of the 400 by 800 window, at (200, 400).
    WorldView view({2, 3}, 10, kWindow);
    ExpectNear(view.ToWindow(Vec3{2, 7, 3}), {200, 400}, "the centre, at any height");
    ExpectNear(view.ToWindow(Vec3{3, 0, 3}), {210, 400}, "one metre east");
    // Window y grows downwards, so going north subtracts: 400 - 1 * 10 = 390.
    ExpectNear(view.ToWindow(Vec3{2, 0, 4}), {200, 390}, "one metre north");
    EXPECT_FLOAT_EQ(view.ToPixels(1.5f), 15);
}

TEST(WorldView, FollowingSpansAFixedWidthOfGround) {
    WorldView view = WorldView::Following({5, 1, -2}, kWindow);
    EXPECT_EQ(view.center(), Vec2(5, -2));
    // The zoom comes from the window's width alone, so a taller window shows more ground at the
    // same scale.
    EXPECT_FLOAT_EQ(view.pixelsPerMeter(), kWindow.x / WorldView::kFollowedWidthMeters);
}

TEST(WorldView, TheGazeMeetsTheGroundWhereTheCameraLooks) {
    // Each row gives a camera pose, the ground height and the point expected there. From 10 m up
    // at 45 degrees the gaze travels 10 m forwards, so z goes from -10 to 0, and a yaw of 90 turns
    // that travel to +x. A level gaze, or one pointing down from under the ground, has no crossing
    // ahead; the point then keeps the camera's x and z at ground height.
    struct {
        CameraPose pose;
        float ground;
        Vec3 expected;
        const char* what;
    } cases[] = {
        {{{0, 10, 0}, Quat::Euler(90, 0, 0)}, 0, {0, 0, 0}, "straight down"},
        {{{0, 10, -10}, Quat::Euler(45, 0, 0)}, 0, {0, 0, 0}, "down at 45 degrees, northwards"},
        {{{0, 10, -10}, Quat::Euler(45, 90, 0)}, 0, {10, 0, -10}, "down at 45 degrees, eastwards"},
        {{{0, 11, -10}, Quat::Euler(45, 0, 0)}, 1, {0, 1, 0}, "onto a raised ground"},
        {{{3, 2, 4}, Quat::Identity()}, 0, {3, 0, 4}, "looking level: below the camera"},
        {{{3, -2, 4}, Quat::Euler(90, 0, 0)}, 0, {3, 0, 4}, "below the ground: below the camera"},
    };
    for (auto& c : cases) {
        Vec3 p = WorldView::GazeOnGround(c.pose, c.ground);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.what;
    }
}

TEST(WorldView, FramingFitsTheBoundsWithAMargin) {
    GroundBounds bounds = GroundBounds::None();
    EXPECT_TRUE(bounds.empty());
    bounds.Add({-10, 0});
    bounds.Add({10, 80});
    bounds.Add({0, 40});
    WorldView view = WorldView::Framing(bounds, kWindow);
    // The middle of the extremes, x from -10 to 10 and z from 0 to 80, not the average of the
    // points added.
    EXPECT_EQ(view.center(), Vec2(0, 40));
    // 80 m of depth limit the zoom: 640 usable pixels down the window.
    EXPECT_FLOAT_EQ(view.pixelsPerMeter(), 8);
    // The far edge is 40 m north of the centre: 400 - 40 * 8 = 80, which leaves a tenth of the
    // window's height free.
    ExpectNear(view.ToWindow(Vec2{0, 80}), {200, 80}, "the far edge, inside the margin");

    // Bounds without points have no extent to divide the window by, so the zoom needs a fallback
    // above zero.
    WorldView empty = WorldView::Framing(GroundBounds::None(), kWindow);
    EXPECT_GT(empty.pixelsPerMeter(), 0) << "an empty scene still has a view";
}

TEST(Footprint, ABoxShowsItsTurnedOutlineFromAbove) {
    WorldView view({0, 0}, 10, kWindow);
    ColliderShape box = ColliderShape::Box({2, 4, 2}, Vec3::One());
    Footprint turned = FootprintOf(box, {{0, 2, 0}, Quat::Euler(0, 45, 0)}, view);
    ASSERT_EQ(turned.polygon.size(), 4u) << "top and bottom corners fall onto each other";
    EXPECT_TRUE(turned.circleCentres.empty());
    float reach = 0;
    // Turned by 45 degrees, the 2 m square reaches half its diagonal, 1.414 m or 14.14 pixels,
    // from the centre; unturned it would reach only 10.
    for (Vec2 p : turned.polygon) reach = std::max(reach, std::fabs(p.x - 200));
    EXPECT_NEAR(reach, 10 * std::sqrt(2.0f), 1e-3f) << "a diamond: its corners on the axes";

    Footprint tipped = FootprintOf(box, {{0, 2, 0}, Quat::Euler(90, 0, 0)}, view);
    // Both start beyond any pixel in use, so the first corner replaces them.
    float top = 1e9f, bottom = -1e9f;
    for (Vec2 p : tipped.polygon) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    EXPECT_NEAR(bottom - top, 40, 1e-3f) << "laid on its side, the box's height runs along the ground";
}

TEST(Footprint, RoundShapesAreCirclesAndALyingCapsuleABand) {
    WorldView view({0, 0}, 10, kWindow);
    // The scale of 2 doubles the radius of 0.5 to 1 m, hence 10 pixels.
    Footprint sphere =
        FootprintOf(ColliderShape::Sphere(0.5f, {2, 2, 2}), {{1, 0, 0}, Quat::Identity()}, view);
    ASSERT_EQ(sphere.circleCentres.size(), 1u);
    EXPECT_EQ(sphere.circleCentres[0], Vec2(210, 400));
    EXPECT_FLOAT_EQ(sphere.circleRadius, 10);
    EXPECT_TRUE(sphere.polygon.empty());

    ColliderShape capsule = ColliderShape::Capsule(0.5f, 3, CapsuleDirection::Y, Vec3::One());
    Footprint standing = FootprintOf(capsule, {{0, 1.5f, 0}, Quat::Identity()}, view);
    // Seen from above, the two end caps of an upright capsule coincide, so one circle is enough
    // and no band is needed.
    EXPECT_EQ(standing.circleCentres.size(), 1u);
    EXPECT_TRUE(standing.polygon.empty());

    // A roll of 90 degrees lays the capsule's Y axis along x. The cap centres are then 3 - 2 * 0.5
    // = 2 m apart.
    Footprint lying = FootprintOf(capsule, {{0, 0.5f, 0}, Quat::Euler(0, 0, 90)}, view);
    ASSERT_EQ(lying.circleCentres.size(), 2u);
    EXPECT_NEAR(std::fabs(lying.circleCentres[0].x - lying.circleCentres[1].x), 20, 1e-3f)
        << "end circles 2 m apart: the height less the caps";
    ASSERT_EQ(lying.polygon.size(), 4u);
    // Each corner of the band lies one radius, 0.5 m or 5 pixels, above or below the axis at y =
    // 400.
    for (Vec2 p : lying.polygon)
        EXPECT_NEAR(std::fabs(p.y - 400), 5, 1e-3f) << "the band is as wide as the capsule";
}

}  // namespace
}  // namespace engine::frontend
