// The walkable polygons of a navigation mesh, for the collider overlay.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class NavMesh;
}

namespace engine::frontend {

// Each polygon is convex, its corners in the mesh's order; links between
// separate pieces of ground are not polygons and are left out.
std::vector<std::vector<Vec3>> NavMeshPolygons(const NavMesh& mesh);

}  // namespace engine::frontend
