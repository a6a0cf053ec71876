/*
 * Steps agents through the Courtyard scene and checks what shows from outside: position, facing,
 * velocity, path state and log. The tests fetch an agent by its object's name, give it commands
 * and then step the engine, because motion happens in the step while commands such as
 * SetDestination and Warp answer at once. Where a test runs several cases, it loads the scene anew
 * for each, so none inherits the place, path or settings of the one before. The frame counts rest
 * on a kFrame of 0.02 s: 25 frames are half a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavSceneTest.h"
#include "platform/engine/Time.h"

namespace engine::navtest {
namespace {

using NavMeshAgentTest = NavSceneTest;

// Must equal the ghost's place in the Courtyard scene: the twin further down starts here and is
// compared with the ghost for exact equality.
const Vec3 kStart{-6, 0, 5};
const Vec3 kBeyondTheWall{-6, 0, -5};

TEST_F(NavMeshAgentTest, FieldsHaveTheirDefaultsAndReadFromTheScene) {
    Load("Courtyard");
    NavMeshAgent& ghost = Agent("Ghost");
    EXPECT_EQ(ghost.speed(), 3.5f);
    EXPECT_EQ(ghost.acceleration(), 8.0f);
    EXPECT_EQ(ghost.angularSpeed(), 120.0f);
    EXPECT_EQ(ghost.stoppingDistance(), 0.0f);
    EXPECT_TRUE(ghost.updateRotation());

    // The watcher differs from the defaults in all five fields, so a field that was not read from
    // the scene would show its default here and fail.
    NavMeshAgent& watcher = Agent("Watcher");
    EXPECT_EQ(watcher.speed(), 2.0f);
    EXPECT_EQ(watcher.acceleration(), 5.0f);
    EXPECT_EQ(watcher.angularSpeed(), 240.0f);
    EXPECT_EQ(watcher.stoppingDistance(), 1.25f);
    EXPECT_FALSE(watcher.updateRotation());
}

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsAtItsStoppingDistance) {
    for (float stoppingDistance : {0.0f, 1.5f}) {
        SCOPED_TRACE(stoppingDistance);
        Load("Courtyard");
        NavMeshAgent& ghost = Agent("Ghost");
        ghost.SetStoppingDistance(stoppingDistance);
        ASSERT_TRUE(ghost.SetDestination(kBeyondTheWall));
        EXPECT_EQ(ghost.pathStatus(), NavPathStatus::Complete);

        float topSpeed = 0;
        // Counts frames at rest in a row. A single moving frame sets it back to 0, so a brief halt
        // at a corner does not pass for arrival.
        int framesAtRest = 0;
        // The way round is about 20 m: well under 20 s.
        for (int frame = 0; frame < 1000 && framesAtRest < 10; ++frame) {
            Vec3 before = ghost.transform().position();
            engine.Step(kFrame);
            // Tests the stretch covered in this frame, not just the end point, so a step that
            // leaps over the wall is caught too.
            ASSERT_FALSE(CrossesCourtyardWall(before, ghost.transform().position())) << "frame " << frame;
            // Speed is measured from the distance the body really covered, so it does not depend
            // on what velocity() reports.
            topSpeed = std::max(topSpeed, HorizontalDistance(before, ghost.transform().position()) / kFrame);
            framesAtRest = ghost.velocity().Magnitude() < 1e-4f ? framesAtRest + 1 : 0;
        }

        ASSERT_EQ(framesAtRest, 10) << "the agent never came to rest";
        const Vec3 restingAt = ghost.transform().position();
        Steps(10);
        EXPECT_LT(HorizontalDistance(ghost.transform().position(), restingAt), 1e-4f) << "it stays stopped";
        EXPECT_NEAR(topSpeed, 3.5f, 0.1f);
        // Arriving does not drop the path. What remains of it is the stopping distance: 1.5 m left
        // in the second case, next to nothing in the first.
        EXPECT_TRUE(ghost.hasPath());
        EXPECT_NEAR(ghost.remainingDistance(), stoppingDistance, 0.05f);
        EXPECT_NEAR(HorizontalDistance(ghost.transform().position(), kBeyondTheWall), stoppingDistance,
                    0.05f);
    }
}

// The ghost starts facing north (+z) and is sent west; the path's first leg runs due west.
TEST_F(NavMeshAgentTest, TurnsTowardItsMotionAtItsAngularSpeedUnlessTurningIsLeftToItsOwner) {
    struct Case {
        bool updateRotation;
        float angleAfterHalfASecond;
        float finalAngle;
    };
    // At 90 degrees a second, half a second turns 45 degrees, and the quarter turn to the west is
    // done after one second. With updateRotation off the agent walks the same way but the facing
    // stays as it was.
    for (Case c : {Case{true, 45.0f, 90.0f}, Case{false, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.updateRotation);
        Load("Courtyard");
        NavMeshAgent& ghost = Agent("Ghost");
        Transform& body = ghost.transform();
        ghost.SetAngularSpeed(90);
        ghost.SetUpdateRotation(c.updateRotation);
        const Quat facingNorth = body.rotation();
        ASSERT_TRUE(ghost.SetDestination({-9.5f, 0, 5}));

        for (int frame = 0; frame < 25; ++frame) {
            Quat before = body.rotation();
            engine.Step(kFrame);
            // The most one frame may turn is 90 * 0.02 = 1.8 degrees; the 0.01 allows for
            // rounding.
            ASSERT_LE(Quat::Angle(before, body.rotation()), 90 * kFrame + 0.01f) << "frame " << frame;
        }
        EXPECT_NEAR(Quat::Angle(facingNorth, body.rotation()), c.angleAfterHalfASecond, 0.5f);

        // Now 75 frames have passed, enough for 135 degrees, so a final angle of 90 also shows
        // that the turn ends at the target and does not overshoot.
        Steps(50);
        EXPECT_NEAR(Quat::Angle(facingNorth, body.rotation()), c.finalAngle, 0.5f);
        // Quat::Angle has no sign and would accept a quarter turn to the east as well; the forward
        // vector tells the two apart.
        if (c.updateRotation) {
            EXPECT_NEAR(body.forward().x, -1.0f, 1e-3f) << "it faces west";
        }
    }
}

TEST_F(NavMeshAgentTest, SwitchedOffItFreezesAndIgnoresCommandsUntilSwitchedOnAgain) {
    struct Case {
        const char* name;
        void (*switchOff)(NavMeshAgent&, bool on);
    };
    const Case cases[] = {
        {"component", [](NavMeshAgent& a, bool on) { a.SetEnabled(on); }},
        {"object", [](NavMeshAgent& a, bool on) { a.gameObject().SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("Courtyard");
        // Drops what loading and the previous case logged, so the count of one warning below
        // covers this case alone.
        log.lines.clear();
        NavMeshAgent& ghost = Agent("Ghost");
        ASSERT_TRUE(ghost.SetDestination({6, 0, 5}));
        Steps(25);
        ASSERT_GT(ghost.velocity().Magnitude(), 3.0f);

        c.switchOff(ghost, false);
        const Vec3 frozenAt = ghost.transform().position();
        const Quat frozenFacing = ghost.transform().rotation();
        // Of the commands given while off, only this one logs a warning. The others are dropped
        // silently, as the count of 1 below requires.
        EXPECT_FALSE(ghost.SetDestination(kBeyondTheWall));
        ghost.SetVelocity({1, 0, 0});
        ghost.SetStopped(true);
        ghost.ResetPath();
        EXPECT_FALSE(ghost.Warp({0, 0, 8}));
        ghost.SetSpeed(1.0f);  // a setting, kept for later
        Steps(25);

        EXPECT_EQ(ghost.transform().position(), frozenAt);
        EXPECT_EQ(ghost.transform().rotation(), frozenFacing);
        EXPECT_EQ(ghost.velocity(), Vec3::Zero());
        EXPECT_FALSE(ghost.hasPath());
        // Still false although SetStopped(true) was called above: the command was dropped, not
        // stored for later, unlike the speed.
        EXPECT_FALSE(ghost.isStopped());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Ghost': SetDestination ignored, the agent is off"));

        c.switchOff(ghost, true);
        // Lifted 0.3 m to show that an agent switched on again starts from where its transform is
        // now and is put down on the mesh. No frame is stepped before the height is checked.
        ghost.transform().SetPosition(frozenAt + Vec3{0, 0.3f, 0});
        ASSERT_TRUE(ghost.SetDestination({6, 0, 5}));
        EXPECT_NEAR(ghost.transform().position().y, 0.0f, 0.1f) << "placed at the transform, snapped";
        EXPECT_LT(HorizontalDistance(ghost.transform().position(), frozenAt), 1e-3f);
        Steps(50);
        EXPECT_NEAR(ghost.velocity().Magnitude(), 1.0f, 1e-3f) << "at the speed set while it was off";
    }
}

TEST_F(NavMeshAgentTest, SettingTheSameDestinationEveryFrameKeepsItMoving) {
    Load("Courtyard");
    NavMeshAgent& everyFrame = Agent("Ghost");
    GameObject& twin = engine.CreateObject("Twin");
    // The twin is the control: same start, same default settings, one single SetDestination. Both
    // run in the same engine and see the same frames, so positions and velocities can be compared
    // for exact equality.
    twin.transform().SetPosition(kStart);
    NavMeshAgent& once = twin.AddComponent<NavMeshAgent>();
    ASSERT_TRUE(once.SetDestination(kBeyondTheWall));
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_TRUE(everyFrame.SetDestination(kBeyondTheWall));
        engine.Step(kFrame);
        ASSERT_EQ(everyFrame.transform().position(), once.transform().position()) << "frame " << frame;
        ASSERT_EQ(everyFrame.velocity(), once.velocity()) << "frame " << frame;
    }
    // Without this the test would also pass if both agents stood still.
    EXPECT_GT(HorizontalDistance(kStart, everyFrame.transform().position()), 5.0f);
}

TEST_F(NavMeshAgentTest, AtTimeScaleZeroItStandsStillAndWalksOnAfterwards) {
    Load("Courtyard");
    NavMeshAgent& ghost = Agent("Ghost");
    ASSERT_TRUE(ghost.SetDestination({-9.5f, 0, 5}));
    Steps(10);
    const Vec3 position = ghost.transform().position();
    const Quat facing = ghost.transform().rotation();
    const Vec3 velocity = ghost.velocity();

    // The checks up to the reset are EXPECTs, which carry on after a mismatch, so the scale is set
    // back to 1 even when one of them fails.
    Time::SetTimeScale(0);
    Steps(50);
    EXPECT_EQ(ghost.transform().position(), position);
    EXPECT_EQ(ghost.transform().rotation(), facing);
    // Velocity is held, not zeroed, so the agent resumes at its old speed once time runs again.
    EXPECT_EQ(ghost.velocity(), velocity);

    Time::SetTimeScale(1);
    Steps(1);
    EXPECT_NE(ghost.transform().position(), position);
}

TEST_F(NavMeshAgentTest, WarpPlacesItSnappedWithoutAPath) {
    Load("Courtyard");
    NavMeshAgent& ghost = Agent("Ghost");
    ASSERT_TRUE(ghost.SetDestination(kBeyondTheWall));
    Steps(10);

    // The target lies 1 m above the floor; the agent keeps x and z and comes down onto the mesh.
    // The path it was following and its velocity are dropped with the move.
    EXPECT_TRUE(ghost.Warp({4, 1, 6}));
    EXPECT_NEAR(ghost.transform().position().y, 0.0f, 0.1f);
    EXPECT_LT(HorizontalDistance(ghost.transform().position(), {4, 0, 6}), 1e-3f);
    EXPECT_FALSE(ghost.hasPath());
    EXPECT_EQ(ghost.velocity(), Vec3::Zero());

    // Off the mesh the body stands where it was put and goes nowhere.
    EXPECT_FALSE(ghost.Warp({40, 0, 40}));
    // False here means the agent is not on the mesh, yet the body has moved. A switched-off agent
    // also returns false from Warp but stays where it is.
    EXPECT_EQ(ghost.transform().position(), Vec3(40, 0, 40));
    EXPECT_FALSE(ghost.SetDestination(kBeyondTheWall));
    Steps(10);
    EXPECT_EQ(ghost.transform().position(), Vec3(40, 0, 40));
}

TEST_F(NavMeshAgentTest, AnIdleAgentLetsOthersMoveItsBodyAndWalksOnFromThere) {
    Load("Courtyard");
    NavMeshAgent& ghost = Agent("Ghost");
    Steps(5);
    // As a spline follower would carry it, a little above the floor.
    for (int frame = 0; frame < 20; ++frame) {
        Vec3 carriedTo{-6 + 0.1f * frame, 0.02f, 5};
        ghost.transform().SetPosition(carriedTo);
        engine.Step(kFrame);
        // Exact equality: an agent without a path must not write to the transform at all, not even
        // to snap away the 0.02 m of height.
        ASSERT_EQ(ghost.transform().position(), carriedTo) << "frame " << frame;
    }

    // The body now stands at x = -6 + 0.1 * 19 = -4.1. An agent that walked on from its own
    // remembered place would jump back 1.9 m, far beyond the 0.05 m allowed below.
    const Vec3 from = ghost.transform().position();
    ASSERT_TRUE(ghost.SetDestination({6, 0, 5}));
    engine.Step(kFrame);
    EXPECT_LT(HorizontalDistance(from, ghost.transform().position()), 0.05f)
        << "no jump back to where it stood";
    Steps(25);
    EXPECT_GT(ghost.transform().position().x, from.x + 1.0f);
}

}  // namespace
}  // namespace engine::navtest
