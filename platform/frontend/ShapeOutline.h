// A collider's volume as seen from above, in window pixels: a box as the hull
// of its corners, a sphere as a circle, a capsule as its two end circles and
// the band between them.
#pragma once

#include <vector>

#include "platform/engine/ConvexHull.h"
#include "platform/frontend/Painter.h"
#include "platform/frontend/WorldView.h"
#include "platform/physics/ColliderShape.h"

namespace engine::frontend {

struct Footprint {
    std::vector<Vec2> polygon;  // convex; empty for a round shape without a band
    std::vector<Vec2> circleCentres;
    float circleRadius = 0.0f;
};

Footprint FootprintOf(const ColliderShape& shape, const Pose& pose, const WorldView& view);

void FillFootprint(const Footprint& footprint, Color color, Painter& painter);
// Edges only: the polygon's sides and each circle's rim.
void OutlineFootprint(const Footprint& footprint, Color color, Painter& painter);

}  // namespace engine::frontend
