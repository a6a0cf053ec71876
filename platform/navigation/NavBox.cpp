/*
 * Derives the surface triangles, the ground outline and the height range of a rotated box from its
 * corners. A corner is named by three signs that scale the half extents before the box's rotation
 * and centre are applied.
 */
#include "platform/navigation/NavBox.h"

#include <algorithm>

#include "platform/engine/ConvexHull.h"

namespace engine {

namespace {

Vec3 Corner(const NavBox& box, Vec3 signs) {
    return box.center + box.rotation * Vec3::Scale(box.halfExtents, signs);
}

std::array<Vec3, 8> Corners(const NavBox& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 choose the sign on x, y and z: corner 5 is (+, -, +).
        Vec3 signs{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        corners[i] = Corner(box, signs);
    }
    return corners;
}

}  // namespace

std::array<NavBox::Triangle, 12> NavBox::Triangles() const {
    std::array<Triangle, 12> triangles;
    int next = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // Around the face, the other two axes take the signs (-,-) (+,-) (+,+) (-,+) in turn.
            const float around[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            std::array<Vec3, 4> quad;
            for (int k = 0; k < 4; ++k) {
                float signs[3];
                signs[axis] = side;
                // The axes wrap round: for axis 1 the side goes to y, the first sign to z and the
                // second to x.
                signs[(axis + 1) % 3] = around[k][0];
                signs[(axis + 2) % 3] = around[k][1];
                quad[k] = Corner(*this, {signs[0], signs[1], signs[2]});
            }
            float outwardSigns[3] = {0, 0, 0};
            outwardSigns[axis] = side;
            Vec3 outward = rotation * Vec3{outwardSigns[0], outwardSigns[1], outwardSigns[2]};
            for (Triangle t : {Triangle{quad[0], quad[1], quad[2]}, Triangle{quad[0], quad[2], quad[3]}}) {
                // The same walk round two opposite faces winds one of them inwards. Swapping two
                // vertices reverses such a triangle.
                if (Vec3::Dot(Vec3::Cross(t[1] - t[0], t[2] - t[0]), outward) < 0.0f) std::swap(t[1], t[2]);
                triangles[next++] = t;
            }
        }
    }
    return triangles;
}

std::vector<Vec3> NavBox::Footprint() const {
    std::vector<Vec2> plan;
    for (Vec3 c : Corners(*this)) plan.push_back({c.x, c.z});
    float lowest = MinY();
    std::vector<Vec3> hull;
    // The plan is two-dimensional, so p.y holds the world z.
    for (Vec2 p : ConvexHull(std::move(plan))) hull.push_back({p.x, lowest, p.y});
    return hull;
}

float NavBox::MinY() const {
    std::array<Vec3, 8> corners = Corners(*this);
    // Rotation decides which corner is lowest, so all eight are compared: a unit box turned 45
    // degrees about z reaches about 0.707 below its centre.
    return std::min_element(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; })->y;
}

float NavBox::MaxY() const {
    std::array<Vec3, 8> corners = Corners(*this);
    return std::max_element(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; })->y;
}

}  // namespace engine
