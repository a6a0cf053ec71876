/*
 * Copies the ground polygons out of the Detour mesh behind a navigation mesh, tile by tile, as
 * lists of corners.
 */
#include "platform/frontend/NavMeshPolygons.h"

#include "platform/navigation/NavMesh.h"

namespace engine::frontend {

std::vector<std::vector<Vec3>> NavMeshPolygons(const NavMesh& mesh) {
    std::vector<std::vector<Vec3>> polygons;
    const dtNavMesh* detour = mesh.Query().getAttachedNavMesh();
    if (!detour) return polygons;
    for (int t = 0; t < detour->getMaxTiles(); ++t) {
        const dtMeshTile* tile = detour->getTile(t);
        // The loop runs over tile slots, and a slot without a header holds no tile.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            std::vector<Vec3>& corners = polygons.emplace_back();
            // Vertices are packed three floats each, so vertex 5 starts at float 15.
            for (int v = 0; v < poly.vertCount; ++v)
                corners.push_back(FromDetour(&tile->verts[poly.verts[v] * 3]));
        }
    }
    return polygons;
}

}  // namespace engine::frontend
