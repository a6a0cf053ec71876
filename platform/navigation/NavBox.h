// A box of level geometry as the navigation build sees it: a scene collider
// marked as walkable ground or as an obstacle.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct NavBox {
    Vec3 center;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};
    Quat rotation;

    using Triangle = std::array<Vec3, 3>;

    // The twelve surface triangles, each wound so that (b - a) x (c - a) points out of the box.
    std::array<Triangle, 12> Triangles() const;
    // The outline of the box seen from above: the convex hull of its corners on the XZ plane,
    // in hull order, at the height of the lowest corner.
    std::vector<Vec3> Footprint() const;
    float MinY() const;
    float MaxY() const;

    bool operator==(const NavBox&) const = default;
};

}  // namespace engine
