/*
 * Tests the navigation mesh itself, without scenes or agents: boxes go into NavMesh::Build, and
 * the mesh that comes out is asked for paths and nearest points. The first group shares a level
 * with a wall and a closed room; the others start mostly from an open floor and add obstacles,
 * ramps or slabs. Results are checked by their geometry, such as corners, heights and clearances,
 * since the polygons depend on how the builder divides the ground. The last group feeds in input
 * that cannot be built and checks both the refusal and the logged error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestLevels.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace engine {
namespace {

using testlevels::CrossesWall;

// Adds up the segments between neighbouring corners; a path of no corners or just one has length
// 0.
float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Vec3::Distance(corners[i - 1], corners[i]);
    return length;
}

// Leaves out y, because the mesh's height may be off the floor by up to the 0.1 m that the height
// checks allow.
float HorizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

using NavMeshPaths = testlevels::WallAndRoomTest;

TEST_F(NavMeshPaths, PathAroundTheWallIsCompleteAndGoesThroughTheGap) {
    // The straight line is sqrt(4 * 4 + 7 * 7), about 8.06 m, so the last check asks for a path of
    // more than 12.06 m.
    const Vec3 from{-6, 0, 5}, to{-2, 0, -2};
    NavPath path = mesh_->CalculatePath(from, to);

    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u) << "the wall forces at least one bend";
    EXPECT_LT(HorizontalDistance(path.corners.front(), from), 0.01f);
    EXPECT_LT(HorizontalDistance(path.corners.back(), to), 0.01f);
    for (size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesWall(path.corners[i - 1], path.corners[i])) << "segment " << i;
    // Through the gap and back: clearly longer than the straight line.
    EXPECT_GT(PathLength(path.corners), Vec3::Distance(from, to) + 4.0f);
}

TEST_F(NavMeshPaths, PathInTheOpenIsOneStraightSegment) {
    NavPath path = mesh_->CalculatePath({-6, 0, 5}, {6, 0, 5});

    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Just start and end: the borders between the mesh's polygons must not leave corners of their
    // own on a straight way.
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.back().x, 6, 0.01f);
    EXPECT_NEAR(path.corners.back().y, 0, 0.1f);
}

TEST_F(NavMeshPaths, PathIntoTheClosedRoomIsPartialAndEndsOutsideIt) {
    const Vec3 from{5, 0, -6}, insideRoom{-6, 0, -6};
    NavPath path = mesh_->CalculatePath(from, insideRoom);

    ASSERT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // Checking every corner shows that no part of the path slips through the room's walls, not
    // only that its end is outside.
    for (Vec3 corner : path.corners) EXPECT_FALSE(testlevels::InsideRoom(corner));
    // The walkable point nearest the room's centre lies just outside a wall: 2 m to the wall,
    // its half thickness and the agent's radius.
    EXPECT_LT(HorizontalDistance(path.corners.back(), insideRoom), 3.0f);
}

TEST_F(NavMeshPaths, PathFromInsideTheRoomOutIsPartial) {
    NavPath path = mesh_->CalculatePath({-6, 0, -6}, {5, 0, -6});

    ASSERT_EQ(path.status, NavPathStatus::Partial);
    // Partial works in both directions: from inside, the path goes as far as the room allows and
    // no farther.
    for (Vec3 corner : path.corners) EXPECT_TRUE(testlevels::InsideRoom(corner));
}

TEST_F(NavMeshPaths, EndsThatDoNotSnapOntoTheMeshGiveAnInvalidPath) {
    struct Case {
        const char* name;
        Vec3 from, to;
    };
    const Vec3 onMesh{-6, 0, 5};
    const Case cases[] = {
        {"end far away", onMesh, {100, 0, 100}},
        {"start far away", {100, 0, 100}, onMesh},
        {"end over the void past the floor's edge", onMesh, {0, 0, 14}},
        {"end high above the floor", onMesh, {-6, 6, 5}},
        {"end below the floor", onMesh, {-6, -6, 5}},
    };
    for (const Case& c : cases) {
        NavPath path = mesh_->CalculatePath(c.from, c.to);
        EXPECT_EQ(path.status, NavPathStatus::Invalid) << c.name;
        // An invalid path carries no corners, so a caller that looks only at the corners has
        // nothing to follow.
        EXPECT_TRUE(path.corners.empty()) << c.name;
    }
}

TEST_F(NavMeshPaths, EndsNearTheMeshSnapOntoIt) {
    // A point 1 m above the floor and one inside the wall, within the snap tolerance.
    NavPath path = mesh_->CalculatePath({-6, 1, 5}, {-4, 1, 0.1f});

    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.corners.front().y, 0, 0.1f);
    // The end point at z = 0.1 is inside the wall, slightly nearer its +z side, and must come out
    // on that side with room for the agent's radius.
    EXPECT_GT(path.corners.back().z, testlevels::kWallHalfThickness + 0.3f);
}

// Snap searches a narrow box first; wherever it answers, the full box must give the same.
TEST_F(NavMeshPaths, SnapFindsWhatASearchOfTheWholeSnapBoxFinds) {
    int nearMesh = 0, farFromMesh = 0;
    // 60 values each for x and z and five heights make 18000 points. The range runs on open
    // ground, into walls and up to heights where nothing is found.
    for (float x = -11; x <= 11; x += 0.37f)
        for (float z = -11; z <= 11; z += 0.37f)
            for (float y : {-1.5f, 0.0f, 0.3f, 1.0f, 3.5f}) {
                const Vec3 point{x, y, z};
                SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y << ", " << z);
                std::optional<NavMeshPoint> snapped = mesh_->Snap(point);

                // The reference answer: Detour's own search over the full snap box, with the same
                // query and filter that the mesh uses.
                auto center = ToDetour(point);
                auto extents = ToDetour(NavMesh::kSnapHalfExtents);
                // Detour leaves the reference at 0 when the box holds no polygon. The position is
                // then never written, so it may be read only after the check for 0 below.
                dtPolyRef polygon = 0;
                float position[3];
                mesh_->Query().findNearestPoly(center.data(), extents.data(), &mesh_->Filter(), &polygon,
                                               position);
                if (polygon == 0) {
                    EXPECT_FALSE(snapped);
                    continue;
                }
                ASSERT_TRUE(snapped);
                EXPECT_EQ(snapped->polygon, polygon);
                // Exactly 0, with no tolerance: the narrow search must be a shortcut to the same
                // result, not an approximation of it.
                EXPECT_EQ(Vec3::Distance(snapped->position, FromDetour(position)), 0.0f);
                // Sorts the answers by distance only to prove that the sample holds plenty of both
                // kinds; the comparison above is the same for either.
                bool near = Vec3::Distance(point, snapped->position) <= NavMesh::kNearSnapHalfExtents.x;
                (near ? nearMesh : farFromMesh)++;
            }
    // Both ways through Snap are taken: points on the ground, and points inside walls or high above.
    EXPECT_GT(nearMesh, 100);
    EXPECT_GT(farFromMesh, 100);
}

TEST_F(NavMeshPaths, SamplePositionFindsTheClosestPointWithinTheDistance) {
    std::optional<Vec3> above = mesh_->SamplePosition({-6, 1, 5}, 2);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->x, -6, 0.01f);
    EXPECT_NEAR(above->y, 0, 0.1f);
    EXPECT_NEAR(above->z, 5, 0.01f);

    // Inside the wall: too far with a short reach, beside it, clear of the radius, with a long one.
    EXPECT_FALSE(mesh_->SamplePosition({-4, 0, 0}, 0.3f).has_value());
    // The same point with a longer reach. The answer must keep clear of the wall by the agent's
    // radius and still lie within the 1.5 m asked for.
    std::optional<Vec3> beside = mesh_->SamplePosition({-4, 0, 0}, 1.5f);
    ASSERT_TRUE(beside.has_value());
    EXPECT_GE(std::fabs(beside->z), testlevels::kWallHalfThickness + 0.4f);
    EXPECT_LE(Vec3::Distance(*beside, {-4, 0, 0}), 1.5f);

    EXPECT_FALSE(mesh_->SamplePosition({100, 0, 100}, 5).has_value());
}

// Each obstacle stands on the open floor at (5, 0, 5); every one of them must be cut out.
TEST(NavMeshObstacles, ObstaclesAreCutOutWhateverTheirHeightAndRotation) {
    struct Case {
        const char* name;
        NavBox box;
    };
    // Each box is given as centre, half extents and rotation. The low one is only 0.2 m high, a
    // step the agent could climb, so it would stay walkable if obstacles were treated as mere
    // ground of another height.
    const Case cases[] = {
        {"tall", {{5, 1, 5}, {1, 1, 1}, Quat::Identity()}},
        {"lower than the climb height", {{5, 0.1f, 5}, {1, 0.1f, 1}, Quat::Identity()}},
        {"turned", {{5, 1, 5}, {2, 1, 0.25f}, Quat::Euler(0, 45, 0)}},
        {"tilted", {{5, 0.5f, 5}, {1, 1, 1}, Quat::Euler(30, 0, 20)}},
    };
    for (const Case& c : cases) {
        NavMeshSource source = testlevels::OpenFloor();
        source.obstacles.push_back(c.box);
        std::unique_ptr<NavMesh> mesh = NavMesh::Build(source);
        ASSERT_NE(mesh, nullptr) << c.name;

        EXPECT_FALSE(mesh->SamplePosition({5, 0, 5}, 0.3f).has_value()) << c.name;
        // The straight line from (1, 0, 5) to (9, 0, 5) runs through the middle of the obstacle,
        // so a path of two corners would mean that it was not cut out.
        NavPath path = mesh->CalculatePath({1, 0, 5}, {9, 0, 5});
        ASSERT_EQ(path.status, NavPathStatus::Complete) << c.name;
        EXPECT_GE(path.corners.size(), 3u) << c.name << ": the path must bend around the obstacle";
    }
}

TEST(NavMeshObstacles, TurnedObstacleLeavesTheCornersOfItsAxisAlignedBoundsWalkable) {
    const Quat turn = Quat::Euler(0, 45, 0);
    NavMeshSource source = testlevels::OpenFloor();
    // The board is 4 m long and 0.5 m thick, turned by 45 degrees. Its axis-aligned bounds reach
    // (2 + 0.25) * 0.707 = 1.59 m from the centre in x and z, while the point sampled first is
    // 1.06 m away in each. Cutting out the bounds instead of the board would lose that point.
    source.obstacles.push_back({{5, 1, 5}, {2, 1, 0.25f}, turn});
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(source);
    ASSERT_NE(mesh, nullptr);

    // 1.5 m across the board from its centre: inside its axis-aligned bounds, but 1.25 m clear of it.
    Vec3 across = Vec3{5, 0, 5} + turn * Vec3{0, 0, 1.5f};
    EXPECT_TRUE(mesh->SamplePosition(across, 0.2f).has_value());
    // Still on the board, which reaches 2 m this way. The two samples together also catch a turn
    // applied the wrong way round, since the board would then lie across the first point and leave
    // this one free.
    Vec3 along = Vec3{5, 0, 5} + turn * Vec3{1.5f, 0, 0};
    EXPECT_FALSE(mesh->SamplePosition(along, 0.3f).has_value());
}

// A platform with its top at 1 m, x in [-3, 3] and z in [-8, -4], reached from the floor by a
// ramp that rises over `run` metres toward it, or by nothing when run is 0.
NavMeshSource PlatformLevel(float run) {
    NavMeshSource source = testlevels::OpenFloor();
    source.walkable.push_back({{0, 0.5f, -6}, {3, 0.5f, 2}, Quat::Identity()});
    if (run > 0) {
        const float rise = 1.0f, thickness = 0.2f;
        // The pitch that lifts the end toward the platform: for a run of 4 m it is atan(1 / 4),
        // about 14 degrees.
        Quat tilt = Quat::Euler(std::atan2(rise, run) * kRad2Deg, 0, 0);
        // The middle of the ramp's upper surface, which runs from height 1 at the platform's edge,
        // z = -4, down to 0 at z = -4 + run. For a run of 4 m that is (0, 0.5, -2), with a half
        // length of sqrt(17) / 2 = 2.06 m.
        Vec3 topMiddle{0, rise / 2, -4 + run / 2};
        float halfLength = std::hypot(rise, run) / 2;
        // A box is placed by its centre, so the centre goes half the thickness below the surface,
        // along the ramp's own normal. Centring the box on the surface line would lift the top
        // above the platform's edge and the floor.
        source.walkable.push_back(
            {topMiddle - tilt * Vec3::Up() * (thickness / 2), {1.5f, thickness / 2, halfLength}, tilt});
    }
    return source;
}

TEST(NavMeshSlopes, APlatformIsReachedOnlyOverARampNoSteeperThanTheMaxSlope) {
    struct Case {
        const char* name;
        float run;
        NavPathStatus expected;
        float endHeight;  // on the platform, or on the floor below it
    };
    const Case cases[] = {
        {"gentle ramp, 14 degrees", 4.0f, NavPathStatus::Complete, 1},
        {"steep ramp, 63 degrees", 0.5f, NavPathStatus::Partial, 0},
        {"no ramp, a 1 m step", 0.0f, NavPathStatus::Partial, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<NavMesh> mesh = NavMesh::Build(PlatformLevel(c.run));
        ASSERT_NE(mesh, nullptr) << c.name;
        // From the open floor to the middle of the platform's top. When that cannot be reached the
        // path is Partial, and the height of its last corner shows that it stayed on the floor.
        NavPath path = mesh->CalculatePath({0, 0, 5}, {0, 1, -6});
        EXPECT_EQ(path.status, c.expected) << c.name;
        ASSERT_FALSE(path.corners.empty()) << c.name;
        EXPECT_NEAR(path.corners.back().y, c.endHeight, 0.1f) << c.name;
    }
}

// A slab over the middle of the open floor, x and z in [-3, 3], 0.5 m thick: the agent (2 m tall)
// fits under it only when its underside is high enough, and walks on its top when it is ground.
TEST(NavMeshHeadroom, TheGroundUnderASlabIsWalkableOnlyWithRoomForTheAgent) {
    struct Case {
        const char* name;
        float underside;
        bool slabIsGround;
        bool groundBeneath;
    };
    // With an agent 2 m tall, 1.7 m is too low and 2.3 m is enough. Each height is tried with
    // ground and with an obstacle, because a ceiling must count the same whichever it is.
    const Case cases[] = {
        {"low ceiling of ground", 1.7f, true, false},
        {"low ceiling of an obstacle", 1.7f, false, false},
        {"high ceiling of ground", 2.3f, true, true},
        {"high ceiling of an obstacle", 2.3f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshSource source = testlevels::OpenFloor();
        const float top = c.underside + 0.5f;
        // For an underside at 1.7 m the top is at 2.2 m and the centre at 1.95 m, with 0.25 m to
        // either side.
        NavBox slab{{0, (c.underside + top) / 2, 0}, {3, 0.25f, 3}, Quat::Identity()};
        (c.slabIsGround ? source.walkable : source.obstacles).push_back(slab);
        std::unique_ptr<NavMesh> mesh = NavMesh::Build(source);
        ASSERT_NE(mesh, nullptr);

        // The reach of 0.3 m keeps the samples apart: this one cannot find the slab's top, nor can
        // the next one find the floor.
        EXPECT_EQ(mesh->SamplePosition({0, 0, 0}, 0.3f).has_value(), c.groundBeneath);
        EXPECT_EQ(mesh->SamplePosition({0, top, 0}, 0.3f).has_value(), c.slabIsGround);
        EXPECT_TRUE(mesh->SamplePosition({0, 0, 7}, 0.3f).has_value()) << "the open floor around it";
    }
}

// Collects the text of every error logged during a test, so that tests can check both that a build
// failed and what was said about it. Tests that run several cases clear the list before each one.
class NavMeshBuildFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests cause errors on purpose, so the console is kept quiet while they run and
        // switched on again in TearDown.
        Log::SetConsole(false);
        listener_ = Log::AddListener([this](const LogLine& line) {
            if (line.level == LogLevel::Error) errors_.push_back(line.text);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and must be gone before the fixture is
        // destroyed. GoogleTest calls TearDown even after a failed ASSERT in the test body.
        Log::RemoveListener(listener_);
        Log::SetConsole(true);
    }

    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(NavMeshBuildFailure, NothingWalkableGivesNullAndLogsAnError) {
    struct Case {
        const char* name;
        NavMeshSource source;
    };
    NavMeshSource obstaclesOnly;
    obstaclesOnly.obstacles.push_back({{0, 1, 0}, {5, 1, 5}, Quat::Identity()});
    NavMeshSource narrowFloor;
    // 0.6 m square: once the agent's radius is taken off every side, no ground is left.
    narrowFloor.walkable.push_back({{0, -0.5f, 0}, {0.3f, 0.5f, 0.3f}, Quat::Identity()});
    NavMeshSource coveredFloor = testlevels::OpenFloor();
    coveredFloor.obstacles.push_back({{0, 1, 0}, {11, 1, 11}, Quat::Identity()});
    NavMeshSource tooSteep;
    // The slab is only 0.1 m thick for a reason: turned by 60 degrees, its upper end face slopes
    // by just 30, and a thicker slab could offer ground there.
    tooSteep.walkable.push_back({{0, 0, 0}, {5, 0.05f, 5}, Quat::Euler(60, 0, 0)});
    const Case cases[] = {
        {"empty", {}},
        {"obstacles only", obstaclesOnly},
        {"floor narrower than the agent", narrowFloor},
        {"floor covered by an obstacle", coveredFloor},
        {"ground steeper than the max slope", tooSteep},
    };
    for (const Case& c : cases) {
        errors_.clear();
        EXPECT_EQ(NavMesh::Build(c.source), nullptr) << c.name;
        // Only asks for some error: the cases fail for different reasons, and neither the number
        // of messages nor their wording is fixed here.
        EXPECT_FALSE(errors_.empty()) << c.name;
    }
}

TEST_F(NavMeshBuildFailure, UnusableSettingsAreRefusedNamingTheField) {
    struct Case {
        const char* field;
        NavMeshBuildSettings settings;
    };
    // Changes one field of otherwise default settings, so a refusal can come only from that field.
    // The parameter is auto because each lambda passed in has a type of its own.
    auto with = [](auto change) {
        NavMeshBuildSettings s;
        change(s);
        return s;
    };
    // Each value is out of range in its own way: zero, negative, not a number, or a slope as steep
    // as a wall. The NaN matters because every ordered comparison with it is false, so a plain
    // test for height <= 0 would let it through.
    const Case cases[] = {
        {"cellSize", with([](auto& s) { s.cellSize = 0; })},
        {"cellHeight", with([](auto& s) { s.cellHeight = -0.1f; })},
        {"agentHeight", with([](auto& s) { s.agentHeight = std::nanf(""); })},
        {"agentRadius", with([](auto& s) { s.agentRadius = -1; })},
        {"maxClimb", with([](auto& s) { s.maxClimb = -1; })},
        {"maxSlope", with([](auto& s) { s.maxSlope = 90; })},
    };
    for (const Case& c : cases) {
        errors_.clear();
        EXPECT_EQ(NavMesh::Build(testlevels::OpenFloor(), c.settings), nullptr) << c.field;
        // One message per refusal: the build stops at the bad field and adds no errors from later
        // steps.
        ASSERT_EQ(errors_.size(), 1u) << c.field;
        EXPECT_NE(errors_[0].find(c.field), std::string::npos) << errors_[0];
    }
}

// The grid covers every box from above at 0.15 m a cell: 2048 cells make 307.2 m.
TEST_F(NavMeshBuildFailure, AGridBeyondTheBoundIsRefusedNamingTheBoxThatReachesFarthestOut) {
    // A square floor of the given side, with its top at height 0. At 0.15 m a cell, 300 m need
    // 2000 cells and fit, while 310 m need 2067 and do not.
    auto floor = [](float side) {
        NavMeshSource source;
        source.walkable.push_back({{0, -0.5f, 0}, {side / 2, 0.5f, side / 2}, Quat::Identity()});
        source.walkableNames = {"Floor"};
        return source;
    };
    NavMeshSource farShed = floor(20);
    // The far box comes after the floor and before a near one, so reporting simply the first or
    // the last box would give the wrong name.
    farShed.obstacles.push_back({{900, 1, 900}, {1, 1, 1}, Quat::Identity()});
    farShed.obstacles.push_back({{3, 1, 3}, {1, 1, 1}, Quat::Identity()});
    farShed.obstacleNames = {"Far Shed", "Near Shed"};
    // The added box has no name, so the message falls back on its index, counted from 0: the open
    // floor is #0 and this one is #1.
    NavMeshSource unnamed = testlevels::OpenFloor();
    unnamed.walkable.push_back({{0, 0, 4e4f}, {1, 1, 1}, Quat::Identity()});
    // At 1e30 m the number of cells is far beyond a 64-bit integer, so the size has to be judged
    // before it is converted to one.
    NavMeshSource worldsAway = testlevels::OpenFloor();
    worldsAway.walkable.push_back({{1e30f, 0, -1e30f}, {1, 1, 1}, Quat::Identity()});
    // A NaN has no place in any order and cannot be called farthest out, so it gets a message of
    // its own.
    NavMeshSource notFinite = testlevels::OpenFloor();
    notFinite.walkable.push_back({{std::nanf(""), 0, 0}, {1, 1, 1}, Quat::Identity()});
    struct Case {
        const char* name;
        NavMeshSource source;
        const char* problem;  // null: the grid fits
    };
    const Case cases[] = {
        {"a floor of 300 m", floor(300), nullptr},
        {"a floor of 310 m", floor(310), "collider 'Floor' reaches farthest out"},
        {"a shed far off", farShed, "collider 'Far Shed' reaches farthest out"},
        {"an unnamed box far off", unnamed, "box #1 reaches farthest out"},
        {"a box worlds away", worldsAway, "box #1 reaches farthest out"},
        {"a box that is not finite", notFinite, "box #1 does not lie at a finite place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> problem = NavGridProblem(c.source, {});
        if (!c.problem) {
            // The text after << is evaluated only when the expectation fails, and that is just
            // when problem holds a value to read.
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
    // Leaves only what the build below logs. The width is 911 / 0.15 = 6073.3, rounded up to 6074
    // cells, and 6074 * 6074 gives the 36893476 in the message.
    errors_.clear();
    // x and z from -10 to 901 m: 6074 x 6074 cells.
    EXPECT_EQ(NavMesh::Build(farShed), nullptr) << "the build refuses it too, before it allocates";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("needs a navigation grid of 36893476 cells, more than the 4194304 (2048 x 2048)"),
              std::string::npos)
        << errors_[0];
}

}  // namespace
}  // namespace engine
