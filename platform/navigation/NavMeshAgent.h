// A body that walks itself over the scene's navigation mesh: given a destination it plans a
// path, accelerates along it up to its speed, brakes to halt at its stopping distance from the
// end and, unless told not to, turns to face where it is going. It moves its transform once a
// frame, after Update and the routines, in scaled time.
//
// Once switched on (the component, and its object active) the agent is placed where its
// transform stands, snapped onto the mesh, at rest and without a path, by its first command or
// frame step; switching it off freezes the body where it is and forgets the path. The commands
// (SetDestination, SetVelocity, SetStopped, ResetPath, Warp) need a running agent on a scene
// with a mesh; otherwise they change nothing and the first such call is logged. The settings
// (speed and the rest) may be changed at any time and apply from the next frame.
//
// While the agent is not walking it leaves its transform alone; when something else moves the
// transform (a spline, a script) the agent walks on from where it was put.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/navigation/NavAgentMotion.h"

namespace engine {

class NavMeshSystem;

class NavMeshAgent final : public Component {
public:
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    // Degrees per second.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    // Whether the agent turns the body toward its motion; off when the owner turns it itself.
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }

    // Plans a path to `destination`; the same destination again changes nothing, so it may be
    // set every frame. True when a complete or partial path was found.
    bool SetDestination(Vec3 destination);
    // Drops the path; the agent brakes to rest.
    void ResetPath();
    // Puts the agent and its transform at `position`, snapped onto the mesh, at rest and without
    // a path. False when nothing walkable is near: the body then stands there and cannot move.
    bool Warp(Vec3 position);
    // Zero while the agent is off.
    Vec3 velocity() const;
    // Replaces the current velocity; the agent steers on from it.
    void SetVelocity(Vec3 velocity);
    // A stopped agent brakes to rest and keeps its path until it is let go.
    bool isStopped() const;
    void SetStopped(bool stopped);

    bool hasPath() const;
    // Invalid without a path.
    NavPathStatus pathStatus() const;
    // Along the path to its end; 0 without a path.
    float remainingDistance() const;

    static void DeclareFields(Fields<NavMeshAgent>& f);

private:
    friend class NavMeshSystem;

    void Awake() override;
    void OnDisable() override;

    // The system's frame step and its answer to a rebuilt mesh (null when the scene has none).
    void Advance(float dt);
    void MoveToMesh(const NavMesh* mesh);

    // The motion of a running agent on a scene with a mesh, started at the transform when it is
    // first needed after the agent was switched on; null otherwise.
    NavAgentMotion* Motion();
    // The same for a command, logging the first one refused.
    NavAgentMotion* MotionFor(std::string_view command);
    bool PlaceAt(Vec3 position);
    void FollowExternalMove();
    void TurnTowardMotion(float dt);
    NavAgentSettings MotionSettings() const { return {_speed, _acceleration, _stoppingDistance}; }

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    bool _updateRotation = true;

    std::unique_ptr<NavAgentMotion> _motion;
    // Where the transform stood when the agent last put it or took it over.
    Vec3 _placedAt;
    bool _refusalLogged = false;
};

}  // namespace engine
