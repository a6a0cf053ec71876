// Finds the polygon a point already lies on, without a box query. Detour's findNearestPoly ranks a
// point lying over a polygon within climb height of it, or exactly on it, at distance 0, and of
// several such polygons takes the first in its bounding-volume tree's order. Those polygons all
// have the point inside their outline's bounds, so a grid over those bounds, kept in tree order,
// finds the same one: the answer of any box query that reaches the climb height up and down.
#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/DetourInterop.h"

namespace engine {

struct NavMeshPoint;

class NavPolyLocator {
public:
    // Over the mesh's only tile; answers only for box queries at least `reach` high each way.
    NavPolyLocator(const dtNavMesh& mesh, const dtQueryFilter& filter, float reach);

    // The polygon `point` lies on and the point on it, as findNearestPoly gives them; nothing when
    // the point lies on none, and a box query must rank what is near.
    std::optional<NavMeshPoint> PolygonUnder(const dtNavMeshQuery& query, Vec3 point) const;

private:
    struct Bounds {
        float minX, minZ, maxX, maxZ;
    };

    int CellAt(float x, float z) const;

    dtPolyRef refBase_ = 0;
    float climb_ = 0.0f;
    bool usable_ = false;
    std::vector<Bounds> bounds_;             // of each polygon's outline, a hair wider
    std::vector<int> vertexStart_;           // into outlines_, per polygon, and one past the last
    std::vector<float> outlines_;            // each polygon's vertices, three floats each
    float originX_ = 0.0f, originZ_ = 0.0f;  // of the grid
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStart_;     // into cellPolygons_, per cell, and one past the last
    std::vector<int> cellPolygons_;  // each cell's polygons, in tree order
};

}  // namespace engine
