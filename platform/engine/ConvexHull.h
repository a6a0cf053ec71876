// The convex hull of points in a plane, counter-clockwise, without repeats.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Fewer than three distinct points come back as they are (sorted).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace engine
