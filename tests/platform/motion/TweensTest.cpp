/*
 * Checks the values each kind of tween writes: moves, rotations, scales, colours, punches and
 * plain numbers, with eases, curves and delays. A test starts a tween on the fixture's box, steps
 * the engine and compares the state midway and at the end. 16 frames make one second, so a tween
 * of 1 s is halfway after 8. Midway values are compared within a tolerance, but end values mostly
 * exactly, since a finished tween must leave precisely its target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MotionTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/motion/Punch.h"
#include "platform/motion/Tweens.h"

namespace engine {
namespace {

using testing::ExpectNear;

class TweensTest : public ::testing::Test {
protected:
    void Steps(int frames) { testing::Steps(engine, frames); }

    Engine engine;
    GameObject& object = engine.CreateObject("box");
    Transform& box = object.transform();
};

TEST_F(TweensTest, LinearMoveIsHalfwayAtHalfTimeExactAtTheEndAndCompletesOnce) {
    box.SetPosition({1, 2, 3});
    int completed = 0;
    Tween tween =
        Tweens::Move(box, {0.1f, -0.7f, 10.3f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });

    Steps(8);
    // Halfway between (1, 2, 3) and the target: x is (1 + 0.1) / 2 = 0.55, and y and z follow
    // likewise.
    ExpectNear(box.position(), {0.55f, 0.65f, 6.65f});
    Steps(7);
    EXPECT_TRUE(tween.IsActive());
    // Frame 15 of 16 must not be the end yet. The target's components have no exact binary form,
    // so a last step that interpolated could miss them by a rounding error.
    EXPECT_NE(box.position(), (Vec3{0.1f, -0.7f, 10.3f}));
    EXPECT_EQ(completed, 0);

    Steps(1);
    EXPECT_EQ(box.position(), (Vec3{0.1f, -0.7f, 10.3f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());

    // Moving the box away shows that the finished tween no longer writes to it.
    box.SetPosition({});
    Steps(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box.position(), Vec3{});
}

TEST_F(TweensTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    Tween tween = Tweens::Move(box, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    // The delay lasts 8 frames, so after 7 the box has not moved.
    Steps(7);
    EXPECT_EQ(box.position(), Vec3{});
    box.SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here

    Steps(5);  // 0.75 s: halfway through the move
    // 12 frames are 0.75 s, of which 0.25 s belong to the 0.5 s move. From the new start that
    // gives 2 + (10 - 2) * 0.5 = 6; a start read at creation would give 5.
    ExpectNear(box.position(), {6, 0, 0});
    Steps(4);
    EXPECT_EQ(box.position(), (Vec3{10, 0, 0}));
    EXPECT_FALSE(tween.IsActive());
}

struct EaseCase {
    Ease ease;
    const char* name;
};

class TweenEaseTest : public TweensTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEaseTest, HalfwayValueFollowsTheEase) {
    float value = -1.0f;
    Tweens::Value(object, 2.0f, 6.0f, 1.0f, [&](float v) { value = v; }).SetEase(GetParam().ease);
    Steps(4);
    // The sample is taken at a quarter of the time, 4 frames of 16. For the linear ease that gives
    // 2 + 4 * 0.25 = 3.
    EXPECT_NEAR(value, 2.0f + 4.0f * Evaluate(GetParam().ease, 0.25f), 1e-5f);
    Steps(12);
    // Each ease must land on the end value exactly, including those that leave the range on the
    // way.
    EXPECT_EQ(value, 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear"}, EaseCase{Ease::InQuad, "InQuad"},
                                           EaseCase{Ease::OutCubic, "OutCubic"},
                                           EaseCase{Ease::InOutSine, "InOutSine"},
                                           EaseCase{Ease::OutBack, "OutBack"},
                                           EaseCase{Ease::OutBounce, "OutBounce"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, WithoutAnEaseTheDefaultEaseApplies) {
    float value = 0.0f;
    Tweens::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Steps(4);
    EXPECT_NEAR(value, Evaluate(kDefaultTweenEase, 0.25f), 1e-6f);
    // This holds just as long as the default ease is not linear; otherwise the test could not tell
    // it from a missing ease.
    EXPECT_NE(value, 0.25f);
}

TEST_F(TweensTest, CurveEaseShapesTheProgressAndAnEmptyCurveKeepsTheEase) {
    // The middle key puts the progress at 0.9 when half the time has passed, so the first tween
    // reads 10 + 10 * 0.9 = 19. The second keeps its linear ease and reads 15.
    AnimationCurve hold({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.9f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    float curved = 0.0f;
    float unset = 0.0f;
    Tweens::Value(object, 10.0f, 20.0f, 1.0f, [&](float v) { curved = v; }).SetEase(hold);
    Tweens::Value(object, 10.0f, 20.0f, 1.0f, [&](float v) { unset = v; })
        .SetEase(Ease::Linear)
        .SetEase(AnimationCurve{});
    Steps(8);
    EXPECT_NEAR(curved, 19.0f, 1e-5f);
    EXPECT_NEAR(unset, 15.0f, 1e-5f);
    Steps(8);
    EXPECT_EQ(curved, 20.0f);
}

TEST_F(TweensTest, RotationTurnsTheShortWayAcrossZero) {
    box.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(box, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Steps(4);
    // The short way from 350 to 10 is 20 degrees, so a quarter of it gives 355. DeltaAngle is used
    // because the angle may be reported as 0 or as 360.
    EXPECT_NEAR(DeltaAngle(box.eulerAngles().y, 355.0f), 0.0f, 1e-3f);
    Steps(4);
    EXPECT_NEAR(DeltaAngle(box.eulerAngles().y, 0.0f), 0.0f, 1e-3f);
    Steps(8);
    EXPECT_NEAR(DeltaAngle(box.eulerAngles().y, 10.0f), 0.0f, 1e-4f);
}

TEST_F(TweensTest, LocalRotationAndLocalMoveLeaveTheParentAlone) {
    GameObject& leaf = engine.CreateObject("leaf", &box);
    // The parent is turned and shifted so that local and world values differ; a tween that wrote
    // world values would miss the local ones expected below.
    box.SetEulerAngles({0, 90, 0});
    box.SetPosition({5, 0, 0});
    Transform& t = leaf.transform();
    t.SetLocalPosition({1, 0, 0});

    Tweens::LocalRotate(t, {0, -120, 0}, 0.5f);
    Tweens::LocalMoveBy(t, {0, 0, 2}, 0.5f);
    Steps(8);
    EXPECT_NEAR(Quat::Angle(t.localRotation(), Quat::Euler(0, -120, 0)), 0.0f, 1e-3f);
    ExpectNear(t.localPosition(), {1, 0, 2});
    ExpectNear(box.eulerAngles(), {0, 90, 0});
    EXPECT_EQ(box.position(), (Vec3{5, 0, 0}));
}

TEST_F(TweensTest, WorldAndLocalMovesWorkInTheirOwnSpaces) {
    box.SetPosition({0, 10, 0});
    box.SetLocalScale({2, 2, 2});
    GameObject& child = engine.CreateObject("child", &box);
    Transform& t = child.transform();

    Tweens::Move(t, {3, 0, 0}, 0.25f);
    Steps(4);
    ExpectNear(t.position(), {3, 0, 0});

    Tweens::MoveBy(t, {0, -5, 0}, 0.25f);
    Steps(4);
    // The offset is in world units. Applied locally, the parent's scale of 2 would turn -5 into
    // -10.
    ExpectNear(t.position(), {3, -5, 0});

    Tweens::LocalMove(t, {1, 1, 1}, 0.25f);
    Steps(4);
    ExpectNear(t.localPosition(), {1, 1, 1});
    // The parent's position plus its scale times the local point: (0, 10, 0) + 2 * (1, 1, 1) = (2,
    // 12, 2).
    ExpectNear(t.position(), {2, 12, 2});
}

TEST_F(TweensTest, ScaleAndColourReachTheirEnds) {
    Color colour = Color::Clear();
    Tweens::Scale(box, {3, 1, 0.5f}, 0.5f).SetEase(Ease::Linear);
    Tweens::Value(object, Color{1, 0, 0, 0}, Color{0, 1, 0, 1}, 0.5f, [&](Color c) {
        colour = c;
    }).SetEase(Ease::Linear);
    Steps(4);
    ExpectNear(box.localScale(), {2, 1, 0.75f});
    EXPECT_NEAR(colour.r, 0.5f, 1e-6f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-6f);
    Steps(4);
    EXPECT_EQ(box.localScale(), (Vec3{3, 1, 0.5f}));
    EXPECT_EQ(colour, (Color{0, 1, 0, 1}));
}

TEST_F(TweensTest, PunchScaleSwingsAroundTheStartScaleAndReturnsToIt) {
    box.SetLocalScale({2, 2, 2});
    const Vec3 strength{0.15f, 0.2f, 0.0f};
    bool completed = false;
    Tweens::PunchScale(box, strength, 1.0f).OnComplete([&] { completed = true; });

    Steps(1);
    float t = testing::kExactFrame;
    // The swing is added to the scale the box had at the start, each axis with its own strength,
    // so z with strength 0 stays at 2.
    ExpectNear(box.localScale(),
               {2 + PunchValue(t, 0.15f, 10, 1.0f), 2 + PunchValue(t, 0.2f, 10, 1.0f), 2.0f}, 1e-6f);
    float largest = 0.0f;
    for (int i = 0; i < 14; ++i) {
        Steps(1);
        largest = std::max(largest, std::fabs(box.localScale().y - 2.0f));
    }
    // The threshold is a quarter of the y strength of 0.2, enough to show a real swing over frames
    // 2 to 15.
    EXPECT_GT(largest, 0.05f);
    EXPECT_FALSE(completed);

    Steps(1);
    // Frame 16 ends the punch on the start scale exactly, with no remainder of the swing.
    EXPECT_EQ(box.localScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(completed);
}

TEST_F(TweensTest, ZeroDurationJumpsToTheEndInItsFirstFrame) {
    float value = 5.0f;
    int completed = 0;
    Tweens::Value(object, 5.0f, 0.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    // Even with no duration nothing is applied at creation; the jump waits for the engine's next
    // frame.
    EXPECT_EQ(value, 5.0f);
    Steps(1);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine
