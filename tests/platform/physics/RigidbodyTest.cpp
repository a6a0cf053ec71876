/*
 * Checks how bodies move under forces, gravity, drag and constraints, how they rest and sleep, and
 * how they follow their transforms and colliders. A test builds objects with the shared fixture,
 * changes a body between steps, advances the engine and reads back the body's velocity or the
 * object's transform. Some calls show at once and others not until a step has run, so the place of
 * each Steps() call is part of what is tested. Bodies come without gravity unless a test asks for
 * it, which lets many expected values be worked out by hand from the step length.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsTestSupport.h"

namespace engine::physicstest {
namespace {

// Must equal the time that the fixture's Steps() passes to the engine, since the expected values
// are computed from it.
constexpr float kStep = 0.02f;

using Bodies = PhysicsTest;

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedVelocityX;  // a push of 10 on a body of mass 2, after one step of 0.02 s
};

void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, OneStepGivesTheVelocityOfTheMode) {
    GameObject& o = BoxAt("body", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = Body(o);
    body.SetMass(2);
    body.AddForce({10, 0, 0}, GetParam().mode);
    Steps(1);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityX, 1e-4f);
    EXPECT_NEAR(body.velocity().y, 0, 1e-6f);
    // The step updates the velocity first and then moves the body with the new value: an impulse
    // gives 10 / 2 = 5 and so a move of 5 * 0.02 = 0.1 in the same step.
    EXPECT_NEAR(o.transform().position().x, GetParam().expectedVelocityX * kStep, 1e-5f);
}

// Mass divides Force and Impulse, and the step length scales Force and Acceleration. The four
// results are therefore 0.1, 0.2, 5 and 10, different enough to tell the modes apart.
INSTANTIATE_TEST_SUITE_P(Cases, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10 * kStep / 2},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10 * kStep},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, AForceActsForOneStepOnly) {
    Rigidbody& body = Body(BoxAt("body", {0, 0, 0}, {1, 1, 1}));
    body.AddForce({0, 0, 4});
    // On a mass of 1 the force adds 4 * 0.02 = 0.08 in the first step. If it stayed on for all
    // three, the speed would be 0.24.
    Steps(3);
    EXPECT_NEAR(body.velocity().z, 4 * kStep, 1e-5f);
}

TEST_F(Bodies, AForceOffTheCentreAlsoTurnsTheBody) {
    Rigidbody& body = Body(BoxAt("body", {0, 0, 0}, {1, 1, 1}));
    // No step follows: an impulse changes both velocities at once. The turn comes from the lever
    // arm, (1, 0, 0) x (0, 0, 10) = (0, -10, 0).
    body.AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().z, 10, 1e-4f);
    // Pushing +z at +x turns the body about -y.
    EXPECT_LT(body.angularVelocity().y, -1.0f);
    EXPECT_NEAR(body.angularVelocity().x, 0, 1e-5f);
}

TEST_F(Bodies, GravityPullsADynamicBodyAndLeavesAKinematicOneAlone) {
    Rigidbody& falling = Body(BoxAt("falling", {0, 10, 0}, {1, 1, 1}), true);
    GameObject& held = BoxAt("held", {5, 10, 0}, {1, 1, 1});
    Rigidbody& kinematic = Body(held, true);
    kinematic.SetKinematic(true);
    // A kinematic body must ignore even a direct change of velocity, so its position is compared
    // exactly below.
    kinematic.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(falling.velocity().y, PhysicsWorld::kGravity.y * kStep, 1e-4f);
    EXPECT_LT(falling.transform().position().y, 10.0f);
    EXPECT_EQ(held.transform().position(), (Vec3{5, 10, 0}));
}

TEST_F(Bodies, ABodyFallsOntoTheFloorAndComesToRestOnIt) {
    Floor();
    Rigidbody& body = Body(BoxAt("crate", {0, 3, 0}, {1, 1, 1}), true);
    Steps(150);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
}

TEST_F(Bodies, ARestingBodyFallsAsleepAndAForceWakesIt) {
    Floor();
    // Starts with its underside already on the floor, so the four seconds go into settling and not
    // into a fall.
    Rigidbody& body = Body(BoxAt("crate", {0, 0.5f, 0}, {1, 1, 1}), true);
    Steps(200);
    ASSERT_TRUE(body.IsSleeping());
    body.AddForce({5, 0, 0}, ForceMode::VelocityChange);
    // Checked before the next step, because the push itself has to wake the body.
    EXPECT_FALSE(body.IsSleeping());
    Steps(1);
    EXPECT_GT(body.velocity().x, 4.0f);
    // Without friction the body would move 5 * 0.02 = 0.1 in the step; the lower bound leaves room
    // for the floor slowing it.
    EXPECT_GT(body.transform().position().x, 0.05f);
}

TEST_F(Bodies, ASleepingBodyFallsWhenItsFloorGoesAway) {
    GameObject& floor = Floor();
    Rigidbody& body = Body(BoxAt("crate", {0, 0.5f, 0}, {1, 1, 1}), true);
    Steps(200);
    ASSERT_TRUE(body.IsSleeping());
    // Nothing wakes the crate explicitly. Taking away the collider it rests on has to do that, or
    // it would hang asleep in the air.
    floor.SetActive(false);
    Steps(10);
    EXPECT_LT(body.transform().position().y, 0.3f);
}

TEST_F(Bodies, SetVelocityIncludesTheVerticalPart) {
    Rigidbody& body = Body(BoxAt("body", {0, 0, 0}, {1, 1, 1}), true);
    body.SetVelocity({1, 5, 0});
    Steps(1);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 5 + PhysicsWorld::kGravity.y * kStep, 1e-4f);
}

TEST_F(Bodies, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody& body = Body(BoxAt("body", {0, 0, 0}, {1, 1, 1}));
    body.SetDrag(10);
    body.SetVelocity({2, 0, 0});
    Steps(1);
    // A drag of 10 takes 10 * 0.02 = 0.2 of the speed in one step, so 2 becomes 1.6.
    EXPECT_NEAR(body.velocity().x, 2 * (1 - 10 * kStep), 1e-4f);
}

TEST_F(Bodies, FrozenRotationKeepsTheBodyUpright) {
    Floor();
    GameObject& player = Object("player", {0, 1, 0});
    player.AddComponent<CapsuleCollider>();
    Rigidbody& body = Body(player, true);
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    // The push lands half a unit above the centre and would tip the capsule over if its rotation
    // were free. The frozen body must slide along z with its rotation exactly unchanged.
    body.AddForceAtPosition({0, 0, 50}, {0, 1.5f, 0}, ForceMode::Impulse);
    Steps(30);
    EXPECT_EQ(player.transform().rotation(), Quat::Identity());
    EXPECT_GT(player.transform().position().z, 1.0f);
}

TEST_F(Bodies, MovingTheTransformPlacesTheBodyThereAndKeepsItsVelocity) {
    GameObject& o = BoxAt("body", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = Body(o);
    body.SetVelocity({1, 0, 0});
    Steps(1);
    o.transform().SetPosition({10, 0, 0});
    Steps(1);
    // The body is first placed at 10 and then moves for one step at its kept speed of 1, which
    // gives 10.02.
    EXPECT_NEAR(o.transform().position().x, 10 + kStep, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(Bodies, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    GameObject& pusher = BoxAt("pusher", {0, 0, 0}, {1, 1, 1});
    Body(pusher).SetKinematic(true);
    GameObject& crate = BoxAt("crate", {1.2f, 0, 0}, {1, 1, 1});
    Body(crate);
    for (int i = 1; i <= 25; ++i) {
        // Small moves with a step after each, so the pusher sweeps forward instead of jumping into
        // the crate. Its front face closes the gap of 0.2 and ends at x = 1.5, which should leave
        // the crate's centre near 2.
        pusher.transform().SetPosition({i * 0.04f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(crate.transform().position().x, 1.6f);
    EXPECT_EQ(pusher.transform().position().x, 1.0f);
}

TEST_F(Bodies, MovePositionTakesEffectAtTheNextStep) {
    GameObject& o = BoxAt("platform", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = Body(o);
    body.SetKinematic(true);
    body.MovePosition({0, 2, 0});
    // The request is just stored for now; the transform changes when the step runs.
    EXPECT_EQ(o.transform().position(), Vec3::Zero());
    Steps(1);
    EXPECT_EQ(o.transform().position(), (Vec3{0, 2, 0}));
}

TEST_F(Bodies, AKinematicBodyMadeDynamicFallsAndTakesForces) {
    Rigidbody& piece = Body(BoxAt("piece", {0, 5, 0}, {1, 1, 1}), true);
    piece.SetKinematic(true);
    Steps(5);
    // Gravity is switched on, but it has no effect while the body is kinematic.
    EXPECT_EQ(piece.transform().position().y, 5.0f);
    piece.SetKinematic(false);
    piece.AddForce({100, 0, 0});
    Steps(1);
    EXPECT_NEAR(piece.velocity().x, 100 * kStep, 1e-3f);
    EXPECT_LT(piece.velocity().y, 0.0f);
}

// A falling body at (0, 3, 0) over the floor, whose one box is on a child object at `footAt`;
// returns the child.
GameObject& BodyOnAFoot(PhysicsTest& test, Vec3 footAt) {
    test.Floor();
    GameObject& root = test.Object("root", {0, 3, 0});
    test.Body(root, true);
    GameObject& foot = test.BoxAt("foot", footAt, {1, 1, 1});
    // Parenting keeps the box where it is in the world, so a foot placed at y = 2 hangs one unit
    // below the root at y = 3.
    foot.transform().SetParent(&root.transform());
    return foot;
}

TEST_F(Bodies, CollidersOfChildObjectsShapeTheBodyAndMoveWithIt) {
    GameObject& foot = BodyOnAFoot(*this, {0, 2, 0});
    Transform& root = *foot.transform().parent();
    Rigidbody& body = *root.gameObject().GetComponent<Rigidbody>();
    Steps(150);
    // The body rests on its child's box, one unit below its own origin.
    EXPECT_NEAR(root.position().y, 1.5f, 0.03f);
    EXPECT_NEAR(foot.GetComponent<Collider>()->bounds().min().y, 0.0f, 0.03f);
    EXPECT_EQ(foot.GetComponent<Collider>()->attachedRigidbody(), &body);
}

TEST_F(Bodies, AChildColliderMovedOffTheBodysOriginTakesTheBodysShapeWithIt) {
    GameObject& foot = BodyOnAFoot(*this, {0, 3, 0});
    Transform& root = *foot.transform().parent();
    Steps(150);
    ASSERT_NEAR(root.position().y, 0.5f, 0.03f);
    // Now the box hangs one unit above the body's origin, so the body settles one unit lower.
    foot.transform().SetLocalPosition({0, 1, 0});
    // The body may have gone to sleep while resting, and a sleeping body is not simulated, so it
    // is woken before it has to settle again.
    root.gameObject().GetComponent<Rigidbody>()->WakeUp();
    Steps(150);
    // The box still rests with its centre at y = 0.5, and the origin one unit below it ends at
    // -0.5, under the floor's top. Just the collider is stopped by the floor, not the origin.
    EXPECT_NEAR(root.position().y, -0.5f, 0.03f);
    EXPECT_NEAR(foot.GetComponent<Collider>()->bounds().min().y, 0.0f, 0.03f);
}

TEST_F(Bodies, ABodyAddedAfterItsColliderTakesItOver) {
    Floor();
    GameObject& crate = BoxAt("crate", {0, 2, 0}, {1, 1, 1});
    // Lets the world take in the box as a static collider first, so that adding the body has to
    // turn it into a moving one.
    Steps(1);
    Body(crate, true);
    Steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, ABodyThatLeavesTheWorldLeavesItsCollidersStanding) {
    GameObject& crate = BoxAt("crate", {0, 2, 0}, {1, 1, 1});
    Rigidbody& body = Body(crate, true);
    Steps(10);
    const float y = crate.transform().position().y;
    // The crate is in mid-fall here. Disabling its body clears the velocity and leaves the box
    // standing in the air as a static obstacle.
    body.SetEnabled(false);
    EXPECT_EQ(body.velocity(), Vec3::Zero());
    Rigidbody& ball = Body(BoxAt("ball", {0, y + 3, 0}, {0.5f, 0.5f, 0.5f}), true);
    Steps(100);
    EXPECT_EQ(crate.transform().position().y, y);
    // The crate's top is at y + 0.5 and the ball's box is 0.25 from centre to underside, hence y +
    // 0.75.
    EXPECT_NEAR(ball.transform().position().y, y + 0.75f, 0.03f);
}

TEST_F(Bodies, ANonPositiveMassIsRefusedWithAWarning) {
    Rigidbody& body = Body(BoxAt("body", {0, 0, 0}, {1, 1, 1}));
    body.SetMass(0);
    // The refused value leaves the mass at its default of 1.
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'body': a mass of 0"));
}

}  // namespace
}  // namespace engine::physicstest
