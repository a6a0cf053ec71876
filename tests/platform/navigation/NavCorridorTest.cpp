/*
 * Checks the corridor that holds a position on the mesh together with the way to a target. Reset
 * places it, SetTarget plans and reports how far the plan reaches, and MovePosition then shifts
 * the start of the way while the target stays. The next corners and the remaining distance are
 * read from that state; without a target they are empty and zero.
 */
#include <gtest/gtest.h>

#include "TestLevels.h"
#include "platform/navigation/NavCorridor.h"

namespace engine {
namespace {

using NavCorridorTest = testlevels::WallAndRoomTest;

TEST_F(NavCorridorTest, ResetSnapsOntoTheMeshOrRefusesAPointFarFromIt) {
    NavCorridor corridor(*mesh_);
    EXPECT_FALSE(corridor.Reset({100, 0, 100}));
    EXPECT_FALSE(corridor.IsOnMesh());

    // This point lies 1 m above the floor, near enough to be snapped down to the mesh, unlike the
    // one above.
    ASSERT_TRUE(corridor.Reset({-6, 1, 5}));
    EXPECT_TRUE(corridor.IsOnMesh());
    EXPECT_NEAR(corridor.Position().y, 0, 0.1f);
    EXPECT_FALSE(corridor.HasTarget());
    EXPECT_TRUE(corridor.NextCorners(4).empty());
    EXPECT_EQ(corridor.RemainingDistance(), 0);
}

TEST_F(NavCorridorTest, TargetAroundTheWallMatchesTheCalculatedPath) {
    const Vec3 from{-6, 0, 5}, to{-2, 0, -2};
    NavCorridor corridor(*mesh_);
    ASSERT_TRUE(corridor.Reset(from));
    ASSERT_EQ(corridor.SetTarget(to), NavPathStatus::Complete);

    NavPath path = mesh_->CalculatePath(from, to);
    // At least three corners mean a bend between start and end, so the way does go around the
    // wall. The corridor leaves out the start, hence the offset of one in the comparison.
    ASSERT_GE(path.corners.size(), 3u);
    // 100 is more than this path has, so all its corners come back; further down a limit of 1
    // gives just the nearest.
    std::vector<Vec3> corners = corridor.NextCorners(100);
    ASSERT_EQ(corners.size(), path.corners.size() - 1) << "every corner after the start";
    for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_LT(Vec3::Distance(corners[i], path.corners[i + 1]), 0.01f);

    std::vector<Vec3> first = corridor.NextCorners(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_LT(Vec3::Distance(first[0], path.corners[1]), 0.01f);

    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += Vec3::Distance(path.corners[i - 1], path.corners[i]);
    EXPECT_NEAR(corridor.RemainingDistance(), length, 0.01f);
}

TEST_F(NavCorridorTest, MovingTowardTheFirstCornerShortensTheRemainingDistance) {
    NavCorridor corridor(*mesh_);
    ASSERT_TRUE(corridor.Reset({-6, 0, 5}));
    ASSERT_EQ(corridor.SetTarget({-2, 0, -2}), NavPathStatus::Complete);
    float before = corridor.RemainingDistance();

    Vec3 toCorner = (corridor.NextCorners(1).at(0) - corridor.Position()).Normalized();
    // A step of 1 m straight at the first corner shortens the way by the same 1 m. This needs that
    // corner to be at least 1 m away.
    corridor.MovePosition(corridor.Position() + toCorner * 1.0f);

    EXPECT_NEAR(corridor.RemainingDistance(), before - 1.0f, 0.05f);
    EXPECT_NEAR(Vec3::Distance(corridor.Target(), {-2, 0, -2}), 0, 0.1f);
}

TEST_F(NavCorridorTest, MovingIntoTheWallStopsAtTheMeshEdge) {
    NavCorridor corridor(*mesh_);
    ASSERT_TRUE(corridor.Reset({-6, 0, 1.5f}));
    // The requested point lies on the far side of the wall. The position must stop at the near
    // edge of the mesh, at least 0.3 from the wall's face, without sliding along x.
    corridor.MovePosition({-6, 0, -1.5f});

    EXPECT_GE(corridor.Position().z, testlevels::kWallHalfThickness + 0.3f);
    EXPECT_NEAR(corridor.Position().x, -6, 0.05f);
}

TEST_F(NavCorridorTest, TargetInsideTheClosedRoomEndsOutsideIt) {
    NavCorridor corridor(*mesh_);
    ASSERT_TRUE(corridor.Reset({5, 0, -6}));
    ASSERT_EQ(corridor.SetTarget({-6, 0, -6}), NavPathStatus::Partial);

    EXPECT_TRUE(corridor.HasTarget());
    // Target() gives the end that can be reached, not the point asked for, and the last corner
    // agrees with it.
    EXPECT_FALSE(testlevels::InsideRoom(corridor.Target()));
    EXPECT_LT(Vec3::Distance(corridor.NextCorners(100).back(), corridor.Target()), 0.01f);
}

TEST_F(NavCorridorTest, TargetOffTheMeshLeavesNoTarget) {
    NavCorridor corridor(*mesh_);
    ASSERT_TRUE(corridor.Reset({-6, 0, 5}));
    ASSERT_EQ(corridor.SetTarget({6, 0, 5}), NavPathStatus::Complete);

    // A failed SetTarget clears the earlier target as well, so no corner of the old way remains.
    EXPECT_EQ(corridor.SetTarget({100, 0, 100}), NavPathStatus::Invalid);
    EXPECT_FALSE(corridor.HasTarget());
    EXPECT_TRUE(corridor.NextCorners(4).empty());
    EXPECT_EQ(corridor.RemainingDistance(), 0);
    EXPECT_NEAR(corridor.Position().x, -6, 0.01f) << "the position stays";
}

}  // namespace
}  // namespace engine
