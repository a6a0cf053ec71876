#include "platform/navigation/NavMesh.h"

#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace engine {

namespace {

constexpr int kSearchNodes = 2048;
constexpr unsigned short kEveryAreaFlag = 0xffff;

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
    : mesh_(std::move(mesh)), query_(std::move(query)) {
    filter_.setIncludeFlags(kEveryAreaFlag);
    filter_.setExcludeFlags(0);
}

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
    return FindNearest(point, kSnapHalfExtents);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
    std::optional<NavMeshPoint> nearest = FindNearest(point, {maxDistance, maxDistance, maxDistance});
    if (!nearest || Vec3::Distance(point, nearest->position) > maxDistance) return std::nullopt;
    return nearest->position;
}

NavPolyPath NavMesh::FindPolyPath(Vec3 from, Vec3 to) const {
    std::optional<NavMeshPoint> start = Snap(from);
    std::optional<NavMeshPoint> end = Snap(to);
    if (!start || !end) return {};

    NavPolyPath path;
    path.polygons.resize(kMaxPathPolygons);
    int count = 0;
    auto startPos = ToDetour(start->position);
    auto endPos = ToDetour(end->position);
    dtStatus status = query_->findPath(start->polygon, end->polygon, startPos.data(), endPos.data(), &filter_,
                                       path.polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return {};
    path.polygons.resize(count);
    path.start = start->position;
    path.end = end->position;
    path.status = path.polygons.back() == end->polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (path.status == NavPathStatus::Partial) {
        float clamped[3];
        if (dtStatusFailed(query_->closestPointOnPoly(path.polygons.back(), endPos.data(), clamped, nullptr)))
            return {};
        path.end = FromDetour(clamped);
    }
    return path;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) const {
    NavPolyPath route = FindPolyPath(from, to);
    if (route.status == NavPathStatus::Invalid) return {};

    // The funnel adds at most one corner per polygon crossed, besides the two ends.
    int capacity = static_cast<int>(route.polygons.size()) + 1;
    std::vector<float> points(static_cast<size_t>(capacity) * 3);
    int count = 0;
    auto start = ToDetour(route.start);
    auto end = ToDetour(route.end);
    dtStatus status = query_->findStraightPath(start.data(), end.data(), route.polygons.data(),
                                               static_cast<int>(route.polygons.size()), points.data(),
                                               nullptr, nullptr, &count, capacity);
    if (dtStatusFailed(status) || count == 0) return {};

    return {route.status, FromDetour(points.data(), count)};
}

}  // namespace engine
