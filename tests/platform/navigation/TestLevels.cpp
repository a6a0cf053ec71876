/*
 * Builds navigation sources out of boxes, plus the geometric checks tests use to judge a path
 * without asking the mesh. WallAndRoom adds obstacles to OpenFloor, and WallAndRoomMesh bakes the
 * result once. The two wall boxes carry the gap edges as numbers, which must agree with kGapMinX
 * and kGapMaxX used by CrossesWall.
 */
#include "TestLevels.h"

namespace engine::testlevels {

namespace {

NavBox Box(Vec3 center, Vec3 halfExtents) {
    return NavBox{center, halfExtents, Quat::Identity()};
}

}  // namespace

NavMeshSource OpenFloor() {
    NavMeshSource source;
    // Centre -0.5 with half height 0.5 puts the top at y = 0.
    source.walkable.push_back(Box({0, -0.5f, 0}, {10, 0.5f, 10}));
    return source;
}

NavMeshSource WallAndRoom() {
    NavMeshSource source = OpenFloor();
    const float t = kWallHalfThickness;
    // The wall, x in [-10, 2] and [5, 10].
    source.obstacles.push_back(Box({-4, 1, 0}, {6, 1, t}));
    source.obstacles.push_back(Box({7.5f, 1, 0}, {2.5f, 1, t}));
    // The room's four walls, centred on the lines x = -8, x = -4, z = -8 and z = -4.
    const float mid = (kRoomMin + kRoomMax) / 2;
    // 2 + 0.2 = 2.2, so the walls overlap at the corners and leave no slit.
    const float half = (kRoomMax - kRoomMin) / 2 + t;
    source.obstacles.push_back(Box({kRoomMin, 1, mid}, {t, 1, half}));
    source.obstacles.push_back(Box({kRoomMax, 1, mid}, {t, 1, half}));
    source.obstacles.push_back(Box({mid, 1, kRoomMin}, {half, 1, t}));
    source.obstacles.push_back(Box({mid, 1, kRoomMax}, {half, 1, t}));
    return source;
}

bool CrossesWall(Vec3 a, Vec3 b) {
    if ((a.z > 0) == (b.z > 0)) return false;
    // The ends lie on different sides, so the divisor is not zero.
    float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    return x < kGapMinX || x > kGapMaxX;
}

bool InsideRoom(Vec3 p) {
    return p.x > kRoomMin && p.x < kRoomMax && p.z > kRoomMin && p.z < kRoomMax;
}

std::vector<Vec3> OutlinePoints(const NavMesh& mesh, std::initializer_list<float> alongEdge) {
    // Only tile 0 is read.
    const dtMeshTile* tile = mesh.Query().getAttachedNavMesh()->getTile(0);
    std::vector<Vec3> points;
    for (int p = 0; p < tile->header->polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        for (int v = 0; v < poly.vertCount; ++v) {
            Vec3 a = FromDetour(&tile->verts[poly.verts[v] * 3]);
            // The modulo joins the last vertex to the first.
            Vec3 b = FromDetour(&tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3]);
            for (float along : alongEdge) points.push_back(a + (b - a) * along);
        }
    }
    return points;
}

const NavMesh* WallAndRoomMesh() {
    // A failed build stays null and is not retried.
    static const std::unique_ptr<NavMesh> mesh = NavMesh::Build(WallAndRoom());
    return mesh.get();
}

}  // namespace engine::testlevels
