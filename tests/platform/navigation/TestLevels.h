// Small levels the navigation tests walk through. Y is up, ground at y = 0.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/navigation/NavMesh.h"

namespace engine::testlevels {

// A 20 x 20 m floor, x and z in [-10, 10].
NavMeshSource OpenFloor();

// The open floor with a wall along z = 0 that leaves a gap for x in [2, 5], and south of the
// wall a closed room whose inside spans x and z in [-8, -4].
NavMeshSource WallAndRoom();
inline constexpr float kGapMinX = 2.0f;
inline constexpr float kGapMaxX = 5.0f;
inline constexpr float kWallHalfThickness = 0.2f;
inline constexpr float kRoomMin = -8.0f;
inline constexpr float kRoomMax = -4.0f;

// Whether a straight move from `a` to `b` passes the line of the wall outside its gap.
bool CrossesWall(Vec3 a, Vec3 b);
bool InsideRoom(Vec3 p);

// Points on the outline of every polygon of the mesh, a fraction of the way along each edge:
// places two or more polygons hold.
std::vector<Vec3> OutlinePoints(const NavMesh& mesh, std::initializer_list<float> alongEdge);

// Built once for all tests; null if the build failed.
const NavMesh* WallAndRoomMesh();

class WallAndRoomTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(mesh_, nullptr); }

    const NavMesh* mesh_ = WallAndRoomMesh();
};

}  // namespace engine::testlevels
