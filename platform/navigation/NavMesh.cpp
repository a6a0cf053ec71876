#include "platform/navigation/NavMesh.h"

#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavStringPull.h"

namespace engine {

namespace {

constexpr int kSearchNodes = 2048;
constexpr unsigned short kEveryAreaFlag = 0xffff;

dtQueryFilter EveryAreaFilter() {
    dtQueryFilter filter;
    filter.setIncludeFlags(kEveryAreaFlag);
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    NavMeshData data = BuildNavMeshData(source, settings);
    if (!data.bytes) return nullptr;

    DetourPtr<dtNavMesh> mesh{dtAllocNavMesh()};
    if (!mesh || dtStatusFailed(mesh->init(data.bytes.get(), data.size, DT_TILE_FREE_DATA))) {
        Log::Error("NavMesh: could not load the built mesh");
        return nullptr;
    }
    data.bytes.release();  // the mesh frees it now

    DetourPtr<dtNavMeshQuery> query{dtAllocNavMeshQuery()};
    if (!query || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        Log::Error("NavMesh: could not set up the path query");
        return nullptr;
    }
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(mesh), std::move(query)));
}

NavMesh::NavMesh(DetourPtr<dtNavMesh> mesh, DetourPtr<dtNavMeshQuery> query)
    : mesh_(std::move(mesh)),
      query_(std::move(query)),
      filter_(EveryAreaFilter()),
      graph_(*mesh_, filter_),
      locator_(*mesh_, filter_, kSnapHalfExtents.y),
      polygonScratch_(kMaxPathPolygons),
      // The funnel adds at most one corner per polygon crossed, besides the two ends.
      cornerScratch_(static_cast<size_t>(kMaxPathPolygons + 1) * 3) {}

std::optional<NavMeshPoint> NavMesh::FindNearest(Vec3 point, Vec3 halfExtents) const {
    auto center = ToDetour(point);
    auto extents = ToDetour(halfExtents);
    NavMeshPoint nearest;
    float position[3];
    // Detour reports success with a null reference when nothing lies within the extents.
    dtStatus status =
        query_->findNearestPoly(center.data(), extents.data(), &filter_, &nearest.polygon, position);
    if (dtStatusFailed(status) || nearest.polygon == 0) return std::nullopt;
    nearest.position = FromDetour(position);
    return nearest;
}

std::optional<NavMeshPoint> NavMesh::Snap(Vec3 point) const {
    // A point already on the mesh, the usual case, needs no box query at all.
    if (std::optional<NavMeshPoint> on = locator_.PolygonUnder(*query_, point)) return on;
    // Most other points lie close to it, and the narrow box holds far fewer polygons to test. Its
    // answer is the full box's whenever it lies within the narrow half-width: a polygon
    // outside the narrow box lies farther than that sideways alone, so the point is not over it
    // and it cannot rank nearer.
    std::optional<NavMeshPoint> near = FindNearest(point, kNearSnapHalfExtents);
    if (near && Vec3::Distance(point, near->position) <= kNearSnapHalfExtents.x) return near;
    return FindNearest(point, kSnapHalfExtents);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
    std::optional<NavMeshPoint> nearest = FindNearest(point, {maxDistance, maxDistance, maxDistance});
    if (!nearest || Vec3::Distance(point, nearest->position) > maxDistance) return std::nullopt;
    return nearest->position;
}

NavMesh::ScratchPolyPath NavMesh::SearchPolyPath(Vec3 from, Vec3 to) const {
    std::optional<NavMeshPoint> start = Snap(from);
    std::optional<NavMeshPoint> end = Snap(to);
    if (!start || !end) return {};

    ScratchPolyPath path;
    auto startPos = ToDetour(start->position);
    auto endPos = ToDetour(end->position);
    path.count = graph_.FindPath(start->polygon, end->polygon, startPos, endPos, polygonScratch_);
    if (path.count == 0) return {};
    dtPolyRef last = polygonScratch_[path.count - 1];
    path.start = start->position;
    path.end = end->position;
    path.status = last == end->polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (path.status == NavPathStatus::Partial) {
        float clamped[3];
        if (dtStatusFailed(query_->closestPointOnPoly(last, endPos.data(), clamped, nullptr))) return {};
        path.end = FromDetour(clamped);
    }
    return path;
}

NavPolyPath NavMesh::FindPolyPath(Vec3 from, Vec3 to) const {
    ScratchPolyPath path = SearchPolyPath(from, to);
    if (path.status == NavPathStatus::Invalid) return {};
    std::vector<dtPolyRef> polygons(polygonScratch_.begin(), polygonScratch_.begin() + path.count);
    return {path.status, std::move(polygons), path.start, path.end};
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) const {
    ScratchPolyPath route = SearchPolyPath(from, to);
    if (route.status == NavPathStatus::Invalid) return {};

    const auto polygons = std::span(polygonScratch_).first(static_cast<size_t>(route.count));
    const auto corners = std::span(cornerScratch_).first(static_cast<size_t>(route.count + 1) * 3);
    int count =
        StraightenPath(*query_, graph_, ToDetour(route.start), ToDetour(route.end), polygons, corners);
    if (count == 0) return {};

    return {route.status, FromDetour(cornerScratch_.data(), count)};
}

}  // namespace engine
