/*
 * Keeps an agent's position and planned route in a Detour path corridor. Reset must first succeed
 * in snapping a position onto the mesh; until then targets are refused and moves ignored.
 * SetTarget plans the route, MovePosition advances along the mesh, and the corner queries read
 * what is left of the way.
 */
#include "platform/navigation/NavCorridor.h"

#include <algorithm>

namespace engine {

// Only a pointer to the mesh is kept, so the mesh must outlive the corridor.
NavCorridor::NavCorridor(const NavMesh& mesh) : mesh_(&mesh), corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(NavMesh::kMaxPathPolygons);
}

bool NavCorridor::Reset(Vec3 position) {
    std::optional<NavMeshPoint> snapped = mesh_->Snap(position);
    status_ = NavPathStatus::Invalid;
    onMesh_ = snapped.has_value();
    if (!onMesh_) return false;
    auto pos = ToDetour(snapped->position);
    corridor_->reset(snapped->polygon, pos.data());
    return true;
}

NavPathStatus NavCorridor::SetTarget(Vec3 target) {
    if (!onMesh_) return status_ = NavPathStatus::Invalid;
    NavPolyPath route = mesh_->FindPolyPath(Position(), target);
    if (route.status == NavPathStatus::Invalid) {
        // Drops the old route as well, and sets the status to the Invalid returned next.
        ClearTarget();
        return status_;
    }
    auto start = ToDetour(route.start);
    auto end = ToDetour(route.end);
    // The reset sets the position to the route's start; setCorridor then replaces only the target
    // and the polygons.
    corridor_->reset(route.polygons.front(), start.data());
    corridor_->setCorridor(end.data(), route.polygons.data(), static_cast<int>(route.polygons.size()));
    return status_ = route.status;
}

void NavCorridor::ClearTarget() {
    status_ = NavPathStatus::Invalid;
    // Shrinks the corridor to the polygon the agent stands on, with its position as the target.
    if (onMesh_) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
}

void NavCorridor::MovePosition(Vec3 desired) {
    if (!onMesh_) return;
    auto pos = ToDetour(desired);
    // Detour slides the move along the walkable surface, so the position reached may differ from
    // the one desired; read it back with Position.
    corridor_->movePosition(pos.data(), &mesh_->Query(), &mesh_->Filter());
}

Vec3 NavCorridor::Position() const {
    return FromDetour(corridor_->getPos());
}

Vec3 NavCorridor::Target() const {
    return FromDetour(corridor_->getTarget());
}

std::vector<Vec3> NavCorridor::NextCorners(int maxCorners) const {
    if (!HasTarget() || maxCorners <= 0) return {};
    // Detour writes the current position first and then drops it, so it needs one slot more.
    int capacity = maxCorners + 1;
    std::vector<float> points(static_cast<size_t>(capacity) * 3);
    std::vector<unsigned char> flags(capacity);
    std::vector<dtPolyRef> polygons(capacity);
    // findCorners only reads the corridor, though it is not declared const.
    int count = corridor_->findCorners(points.data(), flags.data(), polygons.data(), capacity,
                                       &mesh_->Query(), &mesh_->Filter());
    // Capped so that the caller never gets more than it asked for, even if Detour dropped nothing.
    return FromDetour(points.data(), std::min(count, maxCorners));
}

float NavCorridor::RemainingDistance() const {
    // Enough corners to reach the end: at most one per polygon crossed, and the target.
    std::vector<Vec3> corners = NextCorners(corridor_->getPathCount() + 1);
    float distance = 0.0f;
    // Sums the legs from the current position: from (0,0,0) through (3,0,0) to (3,0,4) is 3 + 4 =
    // 7. Without a target there are no corners and the sum stays 0.
    Vec3 from = Position();
    for (Vec3 corner : corners) {
        distance += Vec3::Distance(from, corner);
        from = corner;
    }
    return distance;
}

}  // namespace engine
