// Points already on the mesh are snapped without a box query; the answer must stay the one a
// search of the whole snap box gives, where polygons meet and where floors lie over one another.
#include <gtest/gtest.h>

#include <vector>

#include "TestLevels.h"
#include "platform/navigation/NavMesh.h"

namespace engine {
namespace {

std::optional<NavMeshPoint> SearchWholeSnapBox(const NavMesh& mesh, Vec3 point) {
    auto center = ToDetour(point);
    auto extents = ToDetour(NavMesh::kSnapHalfExtents);
    NavMeshPoint nearest;
    float position[3];
    mesh.Query().findNearestPoly(center.data(), extents.data(), &mesh.Filter(), &nearest.polygon, position);
    if (nearest.polygon == 0) return std::nullopt;
    nearest.position = FromDetour(position);
    return nearest;
}

// The open floor with a step lower than the climb height, a platform above it, and a slab high
// enough over it to walk beneath.
NavMeshSource StackedLevel() {
    NavMeshSource source = testlevels::OpenFloor();
    source.walkable.push_back({{-5, 0.15f, 5}, {2, 0.15f, 2}, Quat::Identity()});
    source.walkable.push_back({{5, 0.5f, 5}, {2, 0.5f, 2}, Quat::Identity()});
    source.walkable.push_back({{-5, 2.6f, -5}, {3, 0.1f, 3}, Quat::Identity()});
    return source;
}

TEST(NavSnap, PointsOnTheMeshSnapAsASearchOfTheWholeSnapBoxDoes) {
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(StackedLevel());
    ASSERT_NE(mesh, nullptr);
    // Corners and points along edges, where polygons meet.
    std::vector<Vec3> points = testlevels::OutlinePoints(*mesh, {0.0f, 0.3f, 0.5f});
    for (float x = -9.5f; x <= 9.5f; x += 0.45f)
        for (float z = -9.5f; z <= 9.5f; z += 0.45f)
            if (std::optional<Vec3> onMesh = mesh->SamplePosition({x, 0, z}, 3)) points.push_back(*onMesh);
    const size_t onMesh = points.size();
    // Above and below by up to the climb height, where findNearestPoly still counts a point as on a
    // polygon, and by more.
    for (size_t i = 0; i < onMesh; ++i)
        for (float dy : {-0.4f, 0.2f, 0.4f, 0.45f, 1.0f}) points.push_back(points[i] + Vec3{0, dy, 0});

    for (Vec3 point : points) {
        SCOPED_TRACE(::testing::Message() << "at " << point.x << ", " << point.y << ", " << point.z);
        std::optional<NavMeshPoint> expected = SearchWholeSnapBox(*mesh, point);
        std::optional<NavMeshPoint> snapped = mesh->Snap(point);
        ASSERT_EQ(snapped.has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ(snapped->polygon, expected->polygon);
        EXPECT_EQ(snapped->position.x, expected->position.x);
        EXPECT_EQ(snapped->position.y, expected->position.y);
        EXPECT_EQ(snapped->position.z, expected->position.z);
    }
}

}  // namespace
}  // namespace engine
