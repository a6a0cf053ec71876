// A level's navigation mesh: built once from its boxes, then asked for paths and for the
// closest walkable point.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/navigation/DetourInterop.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavPolyGraph.h"
#include "platform/navigation/NavPolyLocator.h"

namespace engine {

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  // from the snapped start to the end; empty when invalid
};

// A point on the mesh and the polygon it lies in.
struct NavMeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

// A path as the polygons it crosses, before it is straightened into corners.
struct NavPolyPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<dtPolyRef> polygons;
    Vec3 start;
    Vec3 end;  // clamped into the last polygon when the path is partial
};

class NavMesh {
public:
    // How far a path's start and end may lie from the mesh and still snap onto it.
    static constexpr Vec3 kSnapHalfExtents{2.0f, 4.0f, 2.0f};
    // The box searched first when snapping: as tall as the full one, narrower sideways.
    static constexpr Vec3 kNearSnapHalfExtents{0.5f, kSnapHalfExtents.y, 0.5f};
    static constexpr int kMaxPathPolygons = 512;

    // Null, with the reason logged, when nothing walkable was built.
    static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                          const NavMeshBuildSettings& settings = {});

    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // A path over every area. Invalid, with no corners, when either end does not snap onto
    // the mesh; partial, ending as close to `to` as can be reached, when `to` cannot be.
    NavPath CalculatePath(Vec3 from, Vec3 to) const;
    // The closest point on the mesh no further than maxDistance from `point`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

    // The lower-level queries the path corridor works with.
    std::optional<NavMeshPoint> Snap(Vec3 point) const;
    NavPolyPath FindPolyPath(Vec3 from, Vec3 to) const;
    // Detour's query keeps its search scratch inside, so it is handed out mutable; all use is
    // on the main thread, one query at a time.
    dtNavMeshQuery& Query() const { return *query_; }
    const dtQueryFilter& Filter() const { return filter_; }

private:
    // A polygon path held in polygonScratch_, its first `count` entries.
    struct ScratchPolyPath {
        NavPathStatus status = NavPathStatus::Invalid;
        int count = 0;
        Vec3 start;
        Vec3 end;
    };

    NavMesh(DetourPtr<dtNavMesh> mesh, DetourPtr<dtNavMeshQuery> query);
    std::optional<NavMeshPoint> FindNearest(Vec3 point, Vec3 halfExtents) const;
    ScratchPolyPath SearchPolyPath(Vec3 from, Vec3 to) const;

    DetourPtr<dtNavMesh> mesh_;
    DetourPtr<dtNavMeshQuery> query_;
    dtQueryFilter filter_;
    NavPolyGraph graph_;  // paths are searched and straightened over it, not through the query
    NavPolyLocator locator_;
    // Buffers the queries write into, sized once; like the query, used one query at a time.
    mutable std::vector<dtPolyRef> polygonScratch_;
    mutable std::vector<float> cornerScratch_;
};

}  // namespace engine
