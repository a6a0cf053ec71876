// The stretch of mesh an agent walks along: its position, its target and the polygons between,
// kept up to date as the agent moves so that no full search is needed every frame.
#pragma once

#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavMesh.h"

namespace engine {

class NavCorridor {
public:
    // The mesh must outlive the corridor.
    explicit NavCorridor(const NavMesh& mesh);

    // Places the corridor at `position` snapped onto the mesh, with no target. False, leaving
    // the corridor off the mesh, when nothing walkable is near.
    bool Reset(Vec3 position);
    // Plans from the current position to `target`; with a partial path the corridor ends as
    // close to the target as can be reached. Invalid leaves the corridor without a target.
    NavPathStatus SetTarget(Vec3 target);
    void ClearTarget();
    // Moves toward `desired` along the surface, stopping at the mesh's edges.
    void MovePosition(Vec3 desired);

    bool IsOnMesh() const { return onMesh_; }
    bool HasTarget() const { return status_ != NavPathStatus::Invalid; }
    NavPathStatus Status() const { return status_; }
    Vec3 Position() const;
    // The end the corridor leads to: the target, or the closest reachable point to it.
    Vec3 Target() const;
    // The next corners of the straightened path, the last of them the target.
    std::vector<Vec3> NextCorners(int maxCorners) const;
    // The length of the straightened path from the position to the target; 0 without a target.
    float RemainingDistance() const;

private:
    const NavMesh* mesh_;
    // Behind a pointer: Detour's corridor owns a raw buffer and must not be copied.
    std::unique_ptr<dtPathCorridor> corridor_;
    bool onMesh_ = false;
    NavPathStatus status_ = NavPathStatus::Invalid;
};

}  // namespace engine
