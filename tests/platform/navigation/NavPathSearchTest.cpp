// The mesh searches and straightens paths over its own polygon graph; Detour's query is the
// reference it must agree with, polygon for polygon and corner for corner.
#include <gtest/gtest.h>

#include <vector>

#include "TestLevels.h"
#include "platform/navigation/NavMesh.h"

namespace engine {
namespace {

struct DetourPath {
    std::vector<dtPolyRef> polygons;
    std::vector<Vec3> corners;
};

DetourPath DetourReference(const NavMesh& mesh, const NavMeshPoint& start, const NavMeshPoint& end) {
    dtNavMeshQuery& query = mesh.Query();
    std::vector<dtPolyRef> polygons(NavMesh::kMaxPathPolygons);
    int count = 0;
    auto from = ToDetour(start.position);
    auto to = ToDetour(end.position);
    query.findPath(start.polygon, end.polygon, from.data(), to.data(), &mesh.Filter(), polygons.data(),
                   &count, NavMesh::kMaxPathPolygons);
    polygons.resize(static_cast<size_t>(count));
    if (count == 0) return {};
    if (polygons.back() != end.polygon)
        query.closestPointOnPoly(polygons.back(), to.data(), to.data(), nullptr);
    std::vector<float> corners(static_cast<size_t>(count + 1) * 3);
    int cornerCount = 0;
    query.findStraightPath(from.data(), to.data(), polygons.data(), count, corners.data(), nullptr, nullptr,
                           &cornerCount, count + 1);
    return {polygons, FromDetour(corners.data(), cornerCount)};
}

void ExpectPathsMatchDetour(const NavMesh& mesh, float from, float to, float step, float height) {
    int complete = 0, partial = 0, bending = 0;
    std::vector<Vec3> ends;
    for (float x = from; x <= to; x += step)
        for (float z = from; z <= to; z += step) ends.push_back({x, height, z});
    // Edge middles too: a path starting there starts on its first portal.
    std::vector<Vec3> starts = testlevels::OutlinePoints(mesh, {0.5f});
    starts.insert(starts.end(), ends.begin(), ends.end());
    for (Vec3 a : starts)
        for (Vec3 b : ends) {
            std::optional<NavMeshPoint> start = mesh.Snap(a), end = mesh.Snap(b);
            if (!start || !end) continue;
            SCOPED_TRACE(::testing::Message()
                         << "from " << a.x << ", " << a.z << " to " << b.x << ", " << b.z);
            DetourPath reference = DetourReference(mesh, *start, *end);
            NavPolyPath polygons = mesh.FindPolyPath(a, b);
            NavPath path = mesh.CalculatePath(a, b);
            ASSERT_EQ(polygons.polygons, reference.polygons);
            ASSERT_EQ(path.corners.size(), reference.corners.size());
            for (size_t i = 0; i < path.corners.size(); ++i) {
                EXPECT_EQ(path.corners[i].x, reference.corners[i].x) << "corner " << i;
                EXPECT_EQ(path.corners[i].y, reference.corners[i].y) << "corner " << i;
                EXPECT_EQ(path.corners[i].z, reference.corners[i].z) << "corner " << i;
            }
            (path.status == NavPathStatus::Complete ? complete : partial)++;
            bending += path.corners.size() > 2;
        }
    // The walk covers what the search must get right: ends reached, ends out of reach, and bends.
    EXPECT_GT(complete, 100);
    EXPECT_GT(partial, 10);
    EXPECT_GT(bending, 100);
}

using NavPathSearch = testlevels::WallAndRoomTest;

TEST_F(NavPathSearch, PathsAroundTheWallAndIntoTheRoomMatchDetoursQuery) {
    ExpectPathsMatchDetour(*mesh_, -9.5f, 9.5f, 1.9f, 0.0f);
}

// A platform 1 m up with a ramp to it: paths climb, and the polygons lie at two heights.
TEST(NavPathSearchLevels, PathsOntoAPlatformMatchDetoursQuery) {
    NavMeshSource source = testlevels::OpenFloor();
    source.walkable.push_back({{0, 0.5f, -6}, {3, 0.5f, 2}, Quat::Identity()});
    source.walkable.push_back({{0, 0.4f, -2}, {1.5f, 0.1f, 2.1f}, Quat::Euler(14, 0, 0)});
    source.obstacles.push_back({{6, 1, 6}, {2, 1, 2}, Quat::Euler(0, 30, 0)});
    // A walled-in corner, for paths that cannot reach their end.
    source.obstacles.push_back({{-7, 1, 5}, {3, 1, 0.2f}, Quat::Identity()});
    source.obstacles.push_back({{-4, 1, 7.5f}, {0.2f, 1, 2.7f}, Quat::Identity()});
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(source);
    ASSERT_NE(mesh, nullptr);
    ExpectPathsMatchDetour(*mesh, -9.5f, 9.5f, 1.9f, 0.5f);
}

}  // namespace
}  // namespace engine
