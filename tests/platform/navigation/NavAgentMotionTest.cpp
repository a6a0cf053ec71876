/*
 * Moves an agent over a navigation mesh in fixed frames and checks its speed, braking, arrival and
 * handling of paths. The shared level fixture supplies the mesh, with a wall to walk around and a
 * closed room that cannot be entered. Each test first places the agent with Warp, then gives it a
 * destination, and after that calls Update once per frame; the order matters, since an agent off
 * the mesh accepts no destination.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestLevels.h"
#include "platform/navigation/NavAgentMotion.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

using NavAgentMotionTest = testlevels::WallAndRoomTest;

TEST_F(NavAgentMotionTest, WalksAroundTheWallAndStopsAtItsStoppingDistance) {
    const Vec3 start{-6, 0, 5}, destination{-2, 0, -2};
    for (float stoppingDistance : {0.0f, 1.5f}) {
        SCOPED_TRACE(stoppingDistance);
        NavAgentMotion agent(*mesh_,
                             {.speed = 3.5f, .acceleration = 8.0f, .stoppingDistance = stoppingDistance});
        ASSERT_TRUE(agent.Warp(start));
        ASSERT_TRUE(agent.SetDestination(destination));
        EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);

        float topSpeed = 0;
        int framesAtRest = 0;
        // The path is about 20 m long: it must take well under 20 s.
        for (int frame = 0; frame < 1000 && framesAtRest < 10; ++frame) {
            Vec3 before = agent.Position();
            Vec3 velocityBefore = agent.Velocity();
            agent.Update(kFrame);
            ASSERT_FALSE(testlevels::CrossesWall(before, agent.Position())) << "frame " << frame;
            // The length of the velocity difference is compared, not the change in speed, so a
            // sharp turn at a corner is bound by the same limit as braking.
            ASSERT_LE((agent.Velocity() - velocityBefore).Magnitude(), 8.0f * kFrame + 1e-4f)
                << "frame " << frame;
            topSpeed = std::max(topSpeed, agent.Velocity().Magnitude());
            // Rest has to last 10 frames in a row. A single slow frame starts the count again, so
            // a short halt at a corner does not end the walk.
            framesAtRest = agent.Velocity().Magnitude() < 1e-4f ? framesAtRest + 1 : 0;
        }

        ASSERT_EQ(framesAtRest, 10) << "the agent never came to rest";
        EXPECT_GT(topSpeed, 3.4f);
        EXPECT_LE(topSpeed, 3.5f + 1e-4f);
        // Arriving does not clear the path: it stays, and the remaining distance settles at the
        // stopping distance rather than at zero.
        EXPECT_TRUE(agent.HasPath());
        EXPECT_NEAR(agent.RemainingDistance(), stoppingDistance, 0.05f);
        Vec3 offset = agent.Position() - destination;
        // The distance is measured on the ground plane, so a small height difference between the
        // mesh and the destination does not count.
        EXPECT_NEAR(std::hypot(offset.x, offset.z), stoppingDistance, 0.05f);
    }
}

TEST_F(NavAgentMotionTest, SettingTheSameDestinationEveryFrameChangesNothing) {
    const Vec3 start{-6, 0, 5}, destination{-2, 0, -2};
    NavAgentMotion once(*mesh_), everyFrame(*mesh_);
    ASSERT_TRUE(once.Warp(start));
    ASSERT_TRUE(everyFrame.Warp(start));
    ASSERT_TRUE(once.SetDestination(destination));
    for (int frame = 0; frame < 200; ++frame) {
        // Repeating an unchanged destination must not disturb the motion. The comparison is exact,
        // so even a rounding difference between the two agents fails in the frame where it
        // appears.
        ASSERT_TRUE(everyFrame.SetDestination(destination));
        once.Update(kFrame);
        everyFrame.Update(kFrame);
        ASSERT_EQ(once.Position(), everyFrame.Position()) << "frame " << frame;
        ASSERT_EQ(once.Velocity(), everyFrame.Velocity()) << "frame " << frame;
    }
}

TEST_F(NavAgentMotionTest, ChasingAMovingDestinationKeepsItsSpeed) {
    NavAgentMotion agent(*mesh_);
    ASSERT_TRUE(agent.Warp({-8, 0, 5}));
    Vec3 destination{0, 0, 5};
    for (int frame = 0; frame < 50; ++frame) {
        // The destination drifts by 0.01 per frame, 0.5 m in all, which makes every SetDestination
        // call a new one.
        destination += Vec3{0.01f, 0, 0};
        ASSERT_TRUE(agent.SetDestination(destination));
        agent.Update(kFrame);
    }
    // One second in: 0.44 s of acceleration reaches full speed, unless each new path restarted it.
    EXPECT_NEAR(agent.Velocity().Magnitude(), agent.Settings().speed, 0.01f);
    // Reaching 3.5 m/s at 8 m/s² takes about 0.77 m, and the remaining 0.56 s add about 1.97 m.
    // That is some 2.7 m, just above the 2.5 demanded.
    EXPECT_GT(agent.Position().x, -8 + 2.5f);
}

TEST_F(NavAgentMotionTest, DestinationInsideTheClosedRoomStopsOutsideIt) {
    NavAgentMotion agent(*mesh_);
    ASSERT_TRUE(agent.Warp({5, 0, -6}));
    // An unreachable destination is still accepted. The path is partial, and the remaining
    // distance below runs to its end, not to the point asked for.
    ASSERT_TRUE(agent.SetDestination({-6, 0, -6}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);

    for (int frame = 0; frame < 1000; ++frame) agent.Update(kFrame);

    EXPECT_FALSE(testlevels::InsideRoom(agent.Position()));
    EXPECT_LT(agent.RemainingDistance(), 0.05f);
    EXPECT_LT(agent.Velocity().Magnitude(), 1e-4f);
}

TEST_F(NavAgentMotionTest, DestinationOffTheMeshGivesNoPathAndTheAgentComesToRest) {
    NavAgentMotion agent(*mesh_);
    ASSERT_TRUE(agent.Warp({-6, 0, 5}));
    ASSERT_TRUE(agent.SetDestination({6, 0, 5}));
    // Half a second is enough to reach full speed, so the agent has a velocity to lose when its
    // path is taken away.
    for (int frame = 0; frame < 25; ++frame) agent.Update(kFrame);
    ASSERT_GT(agent.Velocity().Magnitude(), 3.0f);

    // A refused destination also drops the earlier path instead of letting the agent walk on to
    // the old place. It brakes to rest and does not halt at once.
    EXPECT_FALSE(agent.SetDestination({100, 0, 100}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    for (int frame = 0; frame < 50; ++frame) agent.Update(kFrame);
    EXPECT_LT(agent.Velocity().Magnitude(), 1e-4f);
}

TEST_F(NavAgentMotionTest, StandsStillWithoutTimeOrOffTheMesh) {
    NavAgentMotion paused(*mesh_);
    ASSERT_TRUE(paused.Warp({-6, 0, 5}));
    ASSERT_TRUE(paused.SetDestination({6, 0, 5}));
    Vec3 before = paused.Position();
    // A frame of zero length must leave the velocity at zero too, not just the position.
    paused.Update(0.0f);
    EXPECT_EQ(paused.Position(), before);
    EXPECT_EQ(paused.Velocity(), Vec3::Zero());

    NavAgentMotion stranded(*mesh_);
    EXPECT_FALSE(stranded.Warp({100, 0, 100}));
    EXPECT_FALSE(stranded.IsOnMesh());
    EXPECT_FALSE(stranded.SetDestination({6, 0, 5}));
    // A velocity set by hand must not carry an agent that is off the mesh. It stays at the point
    // given to the failed Warp.
    stranded.SetVelocity({1, 0, 0});
    stranded.Update(kFrame);
    EXPECT_EQ(stranded.Position(), Vec3(100, 0, 100));
}

TEST_F(NavAgentMotionTest, StoppedItBrakesToRestKeepingItsPathAndWalksOnWhenLetGo) {
    NavAgentMotion agent(*mesh_);
    ASSERT_TRUE(agent.Warp({-8, 0, 5}));
    ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
    for (int frame = 0; frame < 50; ++frame) agent.Update(kFrame);
    ASSERT_GT(agent.Velocity().Magnitude(), 3.4f);

    agent.SetStopped(true);
    // 3.5 m/s at 8 m/s² comes to rest in 0.44 s.
    for (int frame = 0; frame < 25; ++frame) {
        Vec3 velocityBefore = agent.Velocity();
        agent.Update(kFrame);
        ASSERT_LE((agent.Velocity() - velocityBefore).Magnitude(), 8.0f * kFrame + 1e-4f)
            << "frame " << frame;
    }
    EXPECT_LT(agent.Velocity().Magnitude(), 1e-4f);
    // Once at rest the agent must hold its place exactly while stopped, with no drift toward the
    // path it still keeps.
    const Vec3 stoppedAt = agent.Position();
    for (int frame = 0; frame < 25; ++frame) agent.Update(kFrame);
    EXPECT_EQ(agent.Position(), stoppedAt);
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    for (int frame = 0; frame < 25; ++frame) agent.Update(kFrame);
    // The agent walks on by the kept path; SetDestination is not called again.
    EXPECT_GT(agent.Position().x, stoppedAt.x + 1.0f);
}

TEST_F(NavAgentMotionTest, RelocatedItKeepsItsCourseFromTheNewPlaceEvenOnARebuiltMesh) {
    std::unique_ptr<NavMesh> rebuilt = NavMesh::Build(testlevels::WallAndRoom());
    ASSERT_NE(rebuilt, nullptr);
    // Both cases run the same checks: relocating on the agent's own mesh and onto a separately
    // built one. The rebuilt mesh is declared outside the loop, so it outlasts the agents using
    // it.
    for (const NavMesh* onto : {mesh_, static_cast<const NavMesh*>(rebuilt.get())}) {
        NavAgentMotion agent(*mesh_);
        ASSERT_TRUE(agent.Warp({-6, 0, 5}));
        ASSERT_TRUE(agent.SetDestination({-2, 0, -2}));
        agent.SetStopped(true);
        // A velocity, a stop and a destination are set before the relocation, so that each can be
        // seen to survive it. No Update runs in between, which lets the velocity be compared
        // exactly.
        agent.SetVelocity({0, 0, 1});

        ASSERT_TRUE(agent.Relocate(*onto, {7, 1, 6}));
        EXPECT_NEAR(agent.Position().y, 0, 0.1f);
        EXPECT_EQ(agent.Velocity(), Vec3(0, 0, 1));
        EXPECT_TRUE(agent.IsStopped());
        EXPECT_EQ(agent.Destination(), Vec3(-2, 0, -2));
        ASSERT_EQ(agent.PathStatus(), NavPathStatus::Complete);
        NavAgentMotion fresh(*onto);
        ASSERT_TRUE(fresh.Warp({7, 1, 6}));
        ASSERT_TRUE(fresh.SetDestination({-2, 0, -2}));
        // A fresh agent placed at the same point gives the expected length; a path still measured
        // from the old place would differ from it.
        EXPECT_NEAR(agent.RemainingDistance(), fresh.RemainingDistance(), 1e-3f)
            << "planned from the new place";

        // A relocation to a point off the mesh fails and takes the path away, though the previous
        // call had kept it.
        EXPECT_FALSE(agent.Relocate(*onto, {100, 0, 100}));
        EXPECT_FALSE(agent.IsOnMesh());
        EXPECT_FALSE(agent.HasPath());
    }
}

TEST_F(NavAgentMotionTest, WarpSnapsAndForgetsThePathAndTheVelocity) {
    NavAgentMotion agent(*mesh_);
    ASSERT_TRUE(agent.Warp({-6, 0, 5}));
    ASSERT_TRUE(agent.SetDestination({6, 0, 5}));
    // 10 frames of acceleration give the agent a velocity, so the zero after the second Warp is a
    // real reset. Relocate, in contrast, keeps velocity and destination.
    for (int frame = 0; frame < 10; ++frame) agent.Update(kFrame);

    ASSERT_TRUE(agent.Warp({3, 1, 6}));
    EXPECT_NEAR(agent.Position().y, 0, 0.1f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.Destination().has_value());
    EXPECT_EQ(agent.Velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace engine
