// Straightening a polygon path into corners: the funnel of Detour's findStraightPath, run over
// portals the polygon graph already holds, so that no portal is looked up again after each corner.
#pragma once

#include <span>

#include "platform/navigation/NavPolyGraph.h"

namespace engine {

// Writes the corners from `start` to `end` through `polygons` (three floats each) and returns how
// many, at most corners.size() / 3; 0 when the polygons do not form a path. The ends are first
// pulled onto the first and last polygon's outline, as Detour does.
int StraightenPath(const dtNavMeshQuery& query, const NavPolyGraph& graph, const DetourPoint& start,
                   const DetourPoint& end, std::span<const dtPolyRef> polygons, std::span<float> corners);

}  // namespace engine
