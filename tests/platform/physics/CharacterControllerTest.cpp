/*
 * Walks character controllers through small physics scenes and checks where they end up, how fast
 * they move and whether they are grounded. Character() puts a controller and a Walker on one
 * object; the Walker passes its speed to the controller on each fixed step, and the tests run a
 * number of steps before reading the result. The slope cases reuse the same fixture with
 * parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "PhysicsTestSupport.h"
#include "platform/engine/Time.h"

namespace engine::physicstest {
namespace {

// Has to equal the step that Steps() takes, because expected distances are worked out from it: 3
// units per second over 20 steps is 3 * 20 * 0.02 = 1.2.
constexpr float kStep = 0.02f;

// Drives its object's controller on every fixed step, as the player's movement does.
class Walker final : public Component {
public:
    enum class Mode { Move, SimpleMove };
    Mode mode = Mode::SimpleMove;
    Vec3 speed;

    void FixedUpdate() override {
        auto* controller = GetComponent<CharacterController>();
        if (mode == Mode::SimpleMove) {
            controller->SimpleMove(speed);
        } else {
            // Move takes a displacement, so a speed of 2 becomes 0.04 for one step. SimpleMove
            // takes the speed itself and brings gravity with it.
            controller->Move(speed * Time::deltaTime());
        }
    }
};

class Controllers : public PhysicsTest {
protected:
    // A capsule of radius 0.5 and height 2 standing on the floor at `feet`.
    CharacterController& Character(Vec3 feet, Vec3 speed = {}, Walker::Mode mode = Walker::Mode::SimpleMove) {
        GameObject& o = Object("character", feet);
        auto& controller = o.AddComponent<CharacterController>();
        // Half the height of 2, so the capsule's lowest point is at the object's origin and Feet()
        // can simply return the position.
        controller.SetCenter({0, 1, 0});
        auto& walker = o.AddComponent<Walker>();
        walker.speed = speed;
        walker.mode = mode;
        return controller;
    }
    Vec3 Feet(const CharacterController& c) const { return c.transform().position(); }
};

TEST_F(Controllers, StandsOnTheFloorAndIsGrounded) {
    Floor();
    CharacterController& c = Character({0, 0.1f, 0});
    Steps(30);
    EXPECT_TRUE(c.isGrounded());
    // The capsule comes to rest its skin width above the floor, not in contact with it.
    EXPECT_NEAR(Feet(c).y, c.skinWidth(), 0.02f);
}

TEST_F(Controllers, FallsUnderGravityAndIsNotGroundedInTheAir) {
    CharacterController& c = Character({0, 10, 0});
    Steps(10);
    EXPECT_FALSE(c.isGrounded());
    // Falling speed grows by g each second: after 10 steps it is 10 g times the step.
    EXPECT_NEAR(c.velocity().y, PhysicsWorld::kGravity.y * 10 * kStep, 1e-3f);
    EXPECT_LT(Feet(c).y, 10.0f);
}

TEST_F(Controllers, LandsFromAFall) {
    Floor();
    CharacterController& c = Character({0, 3, 0});
    Steps(60);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(Feet(c).y, c.skinWidth(), 0.02f);
    EXPECT_NEAR(c.velocity().y, 0, 1e-3f);
}

TEST_F(Controllers, VelocityIsTheMotionThatHappenedOverTheStep) {
    Floor();
    CharacterController& c = Character({0, 0, 0}, {3, 7, 0});
    Steps(20);
    EXPECT_NEAR(c.velocity().x, 3, 1e-3f);
    EXPECT_NEAR(c.velocity().y, 0, 1e-3f) << "SimpleMove ignores the vertical part";
    EXPECT_NEAR(Feet(c).x, 3 * 20 * kStep, 0.02f);
}

TEST_F(Controllers, SlidesAlongAWallItRunsIntoAtAnAngle) {
    Floor();
    BoxAt("wall", {1.5f, 1, 0}, {1, 2, 40});  // its near face at x = 1
    // The diagonal gives about 7.07 along x and along z. The wall takes the x part; the z part
    // would cover 7.07 in 50 steps, or one second, so the limits of 5 and 6 below leave some room
    // for loss.
    CharacterController& c = Character({0, 0, 0}, Vec3{1, 0, 1}.Normalized() * 10);
    Steps(50);
    EXPECT_LT(Feet(c).x, 1 - c.radius() + 1e-3f);
    EXPECT_GT(Feet(c).x, 0.3f);
    EXPECT_GT(Feet(c).z, 5.0f) << "slides on along the wall";
    EXPECT_NEAR(c.velocity().x, 0, 0.05f);
    EXPECT_GT(c.velocity().z, 6.0f);
}

TEST_F(Controllers, StopsInACornerWithoutPassingEitherWall) {
    Floor();
    BoxAt("east", {1.5f, 1, 0}, {1, 2, 10});   // face at x = 1
    BoxAt("north", {0, 1, 1.5f}, {10, 2, 1});  // face at z = 1
    // The uneven direction gives about 7.8 along x and 6.2 along z, so the east wall is reached
    // first and the slide along it then ends at the north wall.
    CharacterController& c = Character({0, 0, 0}, Vec3{1, 0, 0.8f}.Normalized() * 10);
    // Checked after each step, so a brief pass through a wall is caught even if the character is
    // pushed back later.
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        ASSERT_LT(Feet(c).x, 1 - c.radius() + 1e-3f) << "step " << i;
        ASSERT_LT(Feet(c).z, 1 - c.radius() + 1e-3f) << "step " << i;
    }
    EXPECT_GT(Feet(c).x, 0.3f);
    EXPECT_GT(Feet(c).z, 0.3f);
    EXPECT_LT(c.velocity().Magnitude(), 0.1f);
}

TEST_F(Controllers, DoesNotTunnelThroughAThinWallAtTenUnitsPerSecond) {
    Floor();
    // At 10 units per second one step covers 0.2, four times the wall's thickness, so testing only
    // the end position of a step could miss it.
    BoxAt("wall", {2, 1, 0}, {0.05f, 2, 10});
    CharacterController& c = Character({0, 0, 0}, {10, 0, 0});
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_LT(Feet(c).x, 2 - 0.025f - c.radius() + 1e-3f) << "step " << i;
    }
}

TEST_F(Controllers, MoveWithoutGravityKeepsItsHeight) {
    CharacterController& c = Character({0, 5, 0}, {2, 0, 0}, Walker::Mode::Move);
    Steps(10);
    // Compared exactly: with no vertical speed, Move must leave the height untouched.
    EXPECT_EQ(Feet(c).y, 5.0f);
    EXPECT_NEAR(c.velocity().x, 2, 1e-3f);
}

TEST_F(Controllers, ClimbsAStepLowerThanItsStepOffsetOnly) {
    Floor();
    BoxAt("low", {3, 0.1f, -2}, {2, 0.2f, 2});   // 0.2 high, under the default 0.3
    BoxAt("high", {3, 0.25f, 2}, {2, 0.5f, 2});  // 0.5 high
    // Both boxes begin at x = 2, and each walker has its own lane along z. Free travel is 2 * 100
    // * 0.02 = 4 units, so getting past 2.5 means that the box was climbed.
    CharacterController& onLow = Character({0, 0, -2}, {2, 0, 0});
    CharacterController& onHigh = Character({0, 0, 2}, {2, 0, 0});
    Steps(100);
    EXPECT_GT(Feet(onLow).x, 2.5f);
    EXPECT_NEAR(Feet(onLow).y, 0.2f + onLow.skinWidth(), 0.03f);
    EXPECT_LT(Feet(onHigh).x, 2 - onHigh.radius() + 1e-3f);
    EXPECT_LT(Feet(onHigh).y, 0.1f);
}

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;  // under the default slope limit of 45 degrees
};

void PrintTo(const SlopeCase& c, std::ostream* os) {
    *os << c.name;
}

class Slopes : public Controllers, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, AreWalkedUpOnlyWithinTheSlopeLimit) {
    Floor();
    // A ramp whose surface rises along +x from the floor at x = 2.
    const float angle = GetParam().degrees * kDeg2Rad;
    const Vec3 normal{-std::sin(angle), std::cos(angle), 0};
    // The box is 1 thick, so moving its centre half a unit against the normal puts the surface
    // through (2, 0, 0). At 20 degrees the centre is near (2.17, -0.47).
    GameObject& ramp = Object("ramp", Vec3{2, 0, 0} - normal * 0.5f);
    ramp.transform().SetRotation(Quat::Euler(0, 0, GetParam().degrees));
    Box(ramp, {12, 1, 4});
    CharacterController& c = Character({0, 0, 0}, {2, 0, 0});
    Steps(100);
    if (GetParam().climbs) {
        EXPECT_GT(Feet(c).x, 3.0f);
        // The 20 degree surface is only 0.36 high at x = 3 and reaches 0.5 near x = 3.4, so for
        // that case this is the stricter check.
        EXPECT_GT(Feet(c).y, 0.5f);
        EXPECT_TRUE(c.isGrounded());
    } else {
        EXPECT_LT(Feet(c).x, 2.0f);
        EXPECT_LT(Feet(c).y, 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Slopes,
                         ::testing::Values(SlopeCase{"Gentle", 20, true}, SlopeCase{"NearTheLimit", 40, true},
                                           SlopeCase{"Steep", 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controllers, IsBlockedByADynamicBodyWithoutPushingIt) {
    Floor();
    GameObject& crate = BoxAt("crate", {2, 0.5f, 0}, {1, 1, 1});
    Body(crate, true);
    CharacterController& c = Character({0, 0, 0}, {3, 0, 0});
    // Unblocked, the walker would cover 3.6 units; the crate's near face at 1.5 has to stop it one
    // radius short, at 1.0.
    Steps(60);
    EXPECT_LT(Feet(c).x, 1.5f - c.radius() + 1e-3f);
    EXPECT_NEAR(crate.transform().position().x, 2, 0.01f);
}

TEST_F(Controllers, PassesThroughTriggersAndIgnoresItsOwnBody) {
    Floor();
    BoxAt("zone", {2, 1, 0}, {1, 2, 4}, true);
    CharacterController& c = Character({0, 0, 0}, {3, 0, 0});
    // The lobby's player: a kinematic body on the controller's object, with a solid child.
    Body(c.gameObject()).SetKinematic(true);
    // The box surrounds the middle of the capsule, so a controller that collided with its own
    // children could not get away from the start.
    BoxAt("shield", {0, 1, 0}, {1.2f, 1.2f, 1.2f}).transform().SetParent(&c.transform());
    Steps(50);
    EXPECT_NEAR(Feet(c).x, 3, 0.05f);
}

TEST_F(Controllers, MasksDecideWhatStopsIt) {
    Floor();
    GameObject& wall = BoxAt("wall", {1.5f, 1, 0}, {1, 2, 10});
    wall.SetLayer(4);
    CharacterController& c = Character({0, 0, 0}, {3, 0, 0});
    // Clears only the wall's layer. With it set, the near face at x = 1 would hold the character
    // at about 0.5.
    c.SetMask(kAllLayers & ~LayerBit(4));
    Steps(50);
    EXPECT_GT(Feet(c).x, 2.5f);
}

TEST_F(Controllers, PushesItselfOutOfAColliderItStartsIn) {
    Floor();
    // Starts 0.3 deep in the floor with zero speed, and Move adds no gravity, so the change in
    // height can only come from resolving the overlap.
    CharacterController& c = Character({0, -0.3f, 0}, {}, Walker::Mode::Move);
    Steps(1);
    EXPECT_NEAR(Feet(c).y, 0, 0.01f);
}

TEST_F(Controllers, ADisabledControllerDoesNotMoveAndLogs) {
    CharacterController& c = Character({0, 5, 0}, {3, 0, 0});
    c.SetEnabled(false);
    // The Walker stays enabled and goes on calling SimpleMove, which is what produces the warning.
    // The height is unchanged too, so gravity is skipped along with the walking.
    Steps(3);
    EXPECT_EQ(Feet(c), (Vec3{0, 5, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CharacterController.SimpleMove on 'character' is ignored"));
}

}  // namespace
}  // namespace engine::physicstest
