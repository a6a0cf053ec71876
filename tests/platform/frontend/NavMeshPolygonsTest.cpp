/*
 * Builds a navigation mesh from a floor with one block on it and checks the polygons taken from
 * that mesh. Corners are tested against the floor and the block, centres against the mesh itself,
 * and the summed area against bounds.
 */
#include <gtest/gtest.h>

#include "platform/frontend/NavMeshPolygons.h"
#include "platform/navigation/NavMesh.h"

namespace engine::frontend {
namespace {

// The shoelace formula over x and z. The sign depends on which way round the corners run, so it is
// dropped: a unit square sums to 2 or -2 and gives 1.
float AreaOnGround(const std::vector<Vec3>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return std::fabs(twice) * 0.5f;
}

TEST(NavMeshPolygons, CoverTheWalkableGroundLessWhatTheAgentKeepsClearOf) {
    NavMeshSource source;
    // Boxes are a centre and half sizes: the floor is 10 by 10, the block 2 by 2, hence the 100
    // and 4 below.
    source.walkable.push_back({{0, -0.1f, 0}, {5, 0.1f, 5}, Quat::Identity()});
    source.obstacles.push_back({{0, 1, 0}, {1, 1, 1}, Quat::Identity()});
    auto mesh = NavMesh::Build(source);
    ASSERT_NE(mesh, nullptr);

    auto polygons = NavMeshPolygons(*mesh);
    ASSERT_FALSE(polygons.empty());
    float area = 0;
    for (const auto& polygon : polygons) {
        ASSERT_GE(polygon.size(), 3u);
        area += AreaOnGround(polygon);
        Vec3 centre;
        for (Vec3 p : polygon) {
            // The mean of the corners lies inside a convex polygon, so the mesh should give back
            // the same x and z.
            centre += p / static_cast<float>(polygon.size());
            EXPECT_LE(std::fabs(p.x), 5.0f);
            EXPECT_LE(std::fabs(p.z), 5.0f);
            EXPECT_FALSE(std::fabs(p.x) < 1.0f && std::fabs(p.z) < 1.0f) << "a corner inside the obstacle";
        }
        auto onMesh = mesh->SamplePosition(centre, 0.2f);
        ASSERT_TRUE(onMesh.has_value()) << "each polygon is walkable ground of the mesh";
        EXPECT_NEAR(onMesh->x, centre.x, 1e-3f);
        EXPECT_NEAR(onMesh->z, centre.z, 1e-3f);
    }
    // Less than the floor without the block, more than half of it: the agent's radius is kept clear.
    EXPECT_LT(area, 100.0f - 4.0f);
    EXPECT_GT(area, 50.0f);
}

}  // namespace
}  // namespace engine::frontend
