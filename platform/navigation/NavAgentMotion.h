// How a navigation agent moves: it accelerates along its corridor up to its speed, brakes so as
// to stop at its stopping distance from the end, and stays on the mesh. Turning the body is
// left to whoever owns the agent.
#pragma once

#include <optional>

#include "platform/navigation/NavCorridor.h"

namespace engine {

struct NavAgentSettings {
    float speed = 3.5f;             // metres per second
    float acceleration = 8.0f;      // metres per second squared
    float stoppingDistance = 0.0f;  // metres along the path
};

class NavAgentMotion {
public:
    // The mesh must outlive the agent.
    explicit NavAgentMotion(const NavMesh& mesh, NavAgentSettings settings = {});

    // Puts the agent at `position` snapped onto the mesh, at rest and without a destination.
    // False when nothing walkable is near; the agent then stays off the mesh and does not move.
    bool Warp(Vec3 position);
    // Puts the agent at `position` snapped onto `mesh` (its own, or one built anew in its place,
    // which must then outlive the agent), keeping its velocity, its stopped switch and its
    // destination, planned afresh from there. False when nothing walkable is near; the agent is
    // then off the mesh, as after a failed Warp.
    bool Relocate(const NavMesh& mesh, Vec3 position);
    // Plans a path to `destination` and keeps the current velocity. Setting the destination it
    // already has changes nothing. True when a complete or partial path exists.
    bool SetDestination(Vec3 destination);
    void ResetPath();
    // A stopped agent brakes to rest and stays there, keeping its path, until it is let go.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    bool IsStopped() const { return stopped_; }
    // Advances the agent by dt seconds; nothing happens for dt <= 0 or off the mesh.
    void Update(float dt);

    Vec3 Position() const { return position_; }
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
    bool IsOnMesh() const { return corridor_.IsOnMesh(); }
    std::optional<Vec3> Destination() const { return destination_; }
    bool HasPath() const { return corridor_.HasTarget(); }
    NavPathStatus PathStatus() const { return corridor_.Status(); }
    // Along the path to its end; 0 without a path.
    float RemainingDistance() const { return corridor_.RemainingDistance(); }

    const NavAgentSettings& Settings() const { return settings_; }
    NavAgentSettings& Settings() { return settings_; }

private:
    Vec3 DesiredVelocity(float distanceToStop) const;

    NavCorridor corridor_;
    NavAgentSettings settings_;
    Vec3 position_;
    Vec3 velocity_;
    std::optional<Vec3> destination_;
    bool stopped_ = false;
};

}  // namespace engine
