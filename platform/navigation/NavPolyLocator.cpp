/*
 * Answers which polygon a point lies on by looking in a single grid cell. The constructor copies
 * each polygon's outline and bounds, then lists the passable polygons in the cells their bounds
 * touch, in the tile's tree order. PolygonUnder runs through the list of the point's cell, drops
 * candidates by bounds and then by outline, and asks Detour about the rest. The first match wins,
 * so the order within a cell is part of the result.
 */
#include "platform/navigation/NavPolyLocator.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/navigation/NavMesh.h"

namespace engine {

namespace {

constexpr float kCellSize = 2.0f;  // metres; a level's polygons are mostly larger
// Bounds are widened by this: a closest point Detour works out on an outline edge may round a
// hair past the vertices it lies between.
constexpr float kBoundsSlack = 1e-3f;

// The polygons' order in the tile's bounding-volume tree, which box queries visit in; by index
// when the tile has no tree, as Detour then visits them.
std::vector<int> TreeOrder(const dtMeshTile& tile) {
    // Inner tree nodes carry a negative escape offset in `i`; the leaves carry a polygon index.
    std::vector<int> order;
    for (int n = 0; n < tile.header->bvNodeCount; ++n)
        if (tile.bvTree[n].i >= 0) order.push_back(tile.bvTree[n].i);
    if (order.empty())
        for (int p = 0; p < tile.header->polyCount; ++p) order.push_back(p);
    return order;
}

}  // namespace

// Without a tile or polygons, usable_ stays false and PolygonUnder returns before it touches the
// empty grid.
NavPolyLocator::NavPolyLocator(const dtNavMesh& mesh, const dtQueryFilter& filter, float reach) {
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header || tile->header->polyCount == 0) return;
    refBase_ = mesh.getPolyRefBase(tile);
    climb_ = tile->header->walkableClimb;
    // With a climb of 0.5 and a reach of 0.3, a polygon 0.4 below the point would count as
    // distance 0 here, yet a box query would not reach it. The locator then gives no answers.
    usable_ = climb_ <= reach;

    const int polyCount = tile->header->polyCount;
    for (int p = 0; p < polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        vertexStart_.push_back(static_cast<int>(outlines_.size() / 3));
        constexpr float kFar = std::numeric_limits<float>::infinity();
        // Inside out at first, so that the first vertex sets all four sides.
        Bounds b{kFar, kFar, -kFar, -kFar};
        for (int v = 0; v < poly.vertCount; ++v) {
            const float* vertex = &tile->verts[poly.verts[v] * 3];
            outlines_.insert(outlines_.end(), vertex, vertex + 3);
            b = {std::min(b.minX, vertex[0]), std::min(b.minZ, vertex[2]), std::max(b.maxX, vertex[0]),
                 std::max(b.maxZ, vertex[2])};
        }
        bounds_.push_back(
            {b.minX - kBoundsSlack, b.minZ - kBoundsSlack, b.maxX + kBoundsSlack, b.maxZ + kBoundsSlack});
    }
    // The closing entry lets the last polygon's vertex count be read as a difference too: a quad
    // and a triangle give 0, 4, 7.
    vertexStart_.push_back(static_cast<int>(outlines_.size() / 3));

    originX_ = tile->header->bmin[0] - kBoundsSlack;
    originZ_ = tile->header->bmin[2] - kBoundsSlack;
    // The cast drops the fraction, and the extra column covers it: a width of 5 m makes 2 + 1
    // columns.
    columns_ = static_cast<int>((tile->header->bmax[0] + kBoundsSlack - originX_) / kCellSize) + 1;
    rows_ = static_cast<int>((tile->header->bmax[2] + kBoundsSlack - originZ_) / kCellSize) + 1;
    std::vector<std::vector<int>> cells(static_cast<size_t>(columns_ * rows_));
    for (int p : TreeOrder(*tile)) {
        // Impassable polygons keep their bounds and outline, so that those arrays stay indexed by
        // polygon number, but they enter no cell and cannot be found.
        if (!PassesFilter(filter, tile->polys[p])) continue;
        const Bounds& b = bounds_[static_cast<size_t>(p)];
        // The cells of two opposite corners span the block to fill. With 5 columns, cell 13 is row
        // 2, column 3.
        const int first = CellAt(b.minX, b.minZ), last = CellAt(b.maxX, b.maxZ);
        for (int row = first / columns_; row <= last / columns_; ++row)
            for (int column = first % columns_; column <= last % columns_; ++column)
                cells[static_cast<size_t>(row * columns_ + column)].push_back(p);
    }
    for (const std::vector<int>& cell : cells) {
        cellStart_.push_back(static_cast<int>(cellPolygons_.size()));
        cellPolygons_.insert(cellPolygons_.end(), cell.begin(), cell.end());
    }
    cellStart_.push_back(static_cast<int>(cellPolygons_.size()));
}

// A point a little outside the grid falls into the nearest border cell, where PolygonUnder's
// bounds test rejects it.
int NavPolyLocator::CellAt(float x, float z) const {
    const int column = std::clamp(static_cast<int>(std::floor((x - originX_) / kCellSize)), 0, columns_ - 1);
    const int row = std::clamp(static_cast<int>(std::floor((z - originZ_) / kCellSize)), 0, rows_ - 1);
    return row * columns_ + column;
}

std::optional<NavMeshPoint> NavPolyLocator::PolygonUnder(const dtNavMeshQuery& query, Vec3 point) const {
    // x and z are turned into cell indices, and converting NaN or infinity to an integer is
    // undefined.
    if (!usable_ || !std::isfinite(point.x) || !std::isfinite(point.z)) return std::nullopt;
    const DetourPoint center = ToDetour(point);
    const int cell = CellAt(point.x, point.z);
    for (int i = cellStart_[static_cast<size_t>(cell)]; i < cellStart_[static_cast<size_t>(cell) + 1]; ++i) {
        const int p = cellPolygons_[static_cast<size_t>(i)];
        const Bounds& b = bounds_[static_cast<size_t>(p)];
        if (point.x < b.minX || point.x > b.maxX || point.z < b.minZ || point.z > b.maxZ) continue;
        // Clear of the outline by more than the slack, outside it: not at distance 0.
        const int vertices = vertexStart_[static_cast<size_t>(p) + 1] - vertexStart_[static_cast<size_t>(p)];
        float edgeDistances[DT_VERTS_PER_POLYGON], edgeAlong[DT_VERTS_PER_POLYGON];
        // The distances come back squared, so the slack is squared to match. A point 0.01 outside
        // the nearest edge (0.0001 against 0.000001) is dropped here, sparing the Detour call
        // below.
        if (!dtDistancePtPolyEdgesSqr(
                center.data(), &outlines_[static_cast<size_t>(vertexStart_[static_cast<size_t>(p)]) * 3],
                vertices, edgeDistances, edgeAlong) &&
            *std::min_element(edgeDistances, edgeDistances + vertices) > kBoundsSlack * kBoundsSlack)
            continue;

        const dtPolyRef ref = refBase_ | static_cast<dtPolyRef>(p);
        DetourPoint closest;
        bool over = false;
        if (dtStatusFailed(query.closestPointOnPoly(ref, center.data(), closest.data(), &over))) continue;
        // Distance 0 by findNearestPoly's measure.
        const float rise = std::fabs(center[1] - closest[1]) - climb_;
        // Over the polygon, a height difference within the climb is enough: 0.3 with a climb of
        // 0.5 makes `rise` -0.2. Beside it, the point must coincide with the closest point
        // exactly.
        const bool onIt = over ? rise <= 0.0f : dtVdistSqr(center.data(), closest.data()) == 0.0f;
        if (onIt) return NavMeshPoint{ref, FromDetour(closest.data())};
    }
    return std::nullopt;
}

}  // namespace engine
