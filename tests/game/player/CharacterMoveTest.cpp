/*
 * Checks how joystick input becomes velocity, facing and a clip. While the stick is held a factor
 * rises to 1, and it eases back to 0 after release; velocity is scaled by it, but the direction
 * comes from the stick itself. The speed cases cover both bodies, and the rest use the level body
 * to look at turning, release, switching off and death.
 */
#include "game/player/CharacterMove.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::Body;

// Leaves out y, so vertical motion does not count as walking speed.
float Horizontal(Vec3 v) { return std::hypot(v.x, v.z); }

// The level body stands on no floor in these cases, so its gravity is off.
const engine::Json kWithoutGravity = {{"Rigidbody", {{"useGravity", false}}}};

struct SpeedCase {
    const char* name;
    Body body;
    float step;
    bool run;
    float speed;  // units per second at full factor
};

class CharacterMoveSpeedTest : public testing::PlayerFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CharacterMoveSpeedTest, VelocityIsSpeedTimesFactorTimesTheScaleTimesThePhysicsStep) {
    const SpeedCase& c = GetParam();
    // Set on the engine's clock before the body is built, so the whole case runs with this step.
    engine::detail::Clock().fixedDeltaTime = c.step;
    Build(c.body, c.body == Body::Level ? kWithoutGravity : engine::Json::object());
    if (c.run) move->SwitchToRun();
    Hold({0, 1});
    Run(0.5f);
    EXPECT_FLOAT_EQ(move->Factor(), 1.0f);
    // The level body is moved through its rigidbody and the lobby body through a character
    // controller, so each keeps its velocity in a different place.
    Vec3 velocity = c.body == Body::Level ? body_->velocity()
                                          : character->GetComponent<engine::CharacterController>()->velocity();
    EXPECT_NEAR(Horizontal(velocity), c.speed, 0.01f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f) << "it moves along the joystick";
    EXPECT_TRUE(Shows(c.run ? "PlayerRun" : "PlayerWalk"));
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharacterMoveSpeedTest,
                         ::testing::Values(SpeedCase{"LevelWalk", Body::Level, 0.02f, false, 3.18f},
                                           SpeedCase{"LevelRun", Body::Level, 0.02f, true, 5.3f},
                                           SpeedCase{"LevelWalkShortStep", Body::Level, 0.01f, false, 1.59f},
                                           SpeedCase{"LobbyWalk", Body::Lobby, 0.02f, false, 3.18f},
                                           SpeedCase{"LobbyRun", Body::Lobby, 0.02f, true, 5.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

class CharacterMoveTest : public testing::PlayerFixture {
protected:
    void SetUp() override { Build(Body::Level, kWithoutGravity); }
};

TEST_F(CharacterMoveTest, TurnsTowardTheJoystickAndSwitchesBetweenWalkAndRun) {
    Hold({1, 0});
    Run(1.0f);
    EXPECT_GT(character->transform().forward().x, 0.99f);
    EXPECT_TRUE(Shows("PlayerWalk"));
    move->SwitchToRun();
    EXPECT_FLOAT_EQ(move->Speed(), 5.0f);
    EXPECT_TRUE(Shows("PlayerRun"));
    move->SwitchToMove();
    EXPECT_FLOAT_EQ(move->Speed(), 3.0f);
    EXPECT_TRUE(Shows("PlayerWalk"));
}

TEST_F(CharacterMoveTest, ReleaseEasesTheFactorToExactlyZeroAndIdles) {
    Hold({0, 1});
    Run(0.5f);
    Release();
    Run(0.1f);
    EXPECT_GT(move->Factor(), 0.0f);
    EXPECT_LT(move->Factor(), 1.0f);
    // Velocity is a product with the stick's direction, so it drops to zero at once although the
    // factor is still between 0 and 1.
    EXPECT_EQ(Horizontal(body_->velocity()), 0.0f) << "the released joystick points nowhere";
    Run(0.15f);
    EXPECT_EQ(move->Factor(), 0.0f);
    EXPECT_FALSE(move->IsMove());
    EXPECT_TRUE(Shows("PlayerIdle"));
}

TEST_F(CharacterMoveTest, APressAtTheCentreRaisesTheFactorButNeitherTurnsNorMoves) {
    // A press without a drag: the stick counts as held, so the factor rises, but its direction is
    // zero and there is nothing to turn or move toward.
    joystick->OnPointerDown({100, 100});
    Run(0.5f);
    EXPECT_FLOAT_EQ(move->Factor(), 1.0f);
    EXPECT_EQ(Position(), Vec3::Zero());
    EXPECT_EQ(character->transform().rotation(), engine::Quat::Identity());
}

TEST_F(CharacterMoveTest, SwitchedOffMidMoveTheFactorFreezesAndNoVelocityIsWritten) {
    Hold({0, 1});
    Run(0.5f);
    move->Deactivate();
    // A value that movement would not write itself; reading 7 again later proves it left the body
    // alone.
    body_->SetVelocity({0, 0, 7});
    Run(0.5f);
    EXPECT_FLOAT_EQ(move->Factor(), 1.0f);
    EXPECT_FLOAT_EQ(body_->velocity().z, 7.0f) << "the body keeps what physics gives it";

    move->Activate();
    // Deactivate froze the factor at 1, and Activate is what sets it back to 0.
    EXPECT_EQ(move->Factor(), 0.0f);
    // The 7 has to be cleared by hand, since nothing else overwrites it while movement waits for a
    // new press.
    body_->SetVelocity({});
    Run(0.5f);
    EXPECT_EQ(Horizontal(body_->velocity()), 0.0f) << "held input waits for a new press";
}

TEST_F(CharacterMoveTest, DeathSwitchesMovementOffAndResurrectionOnAgain) {
    Hold({0, 1});
    Run(0.5f);
    // The joystick is still held here, so the factor of 0 after the resurrection comes from the
    // switch back on, not from a release.
    health->Damaged(1'000'000);
    EXPECT_FALSE(move->IsActive());
    health->Resurrection();
    EXPECT_TRUE(move->IsActive());
    EXPECT_EQ(move->Factor(), 0.0f);
}

}  // namespace
}  // namespace game
