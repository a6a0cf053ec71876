/*
 * Carries a body along the mesh by keeping its transform in step with a motion object that holds
 * the path and velocity. The motion is created lazily by Motion(), which commands reach through
 * MotionFor() and the frame step calls directly. After each placement or step the motion's
 * position is written to the transform and remembered in _placedAt. A later mismatch between the
 * two means something else moved the body, and the motion is relocated there before it plans or
 * walks on.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshAgent::DeclareFields(Fields<NavMeshAgent>& f) {
    f("speed", &NavMeshAgent::_speed).Min(0).Unit("m/s");
    f("acceleration", &NavMeshAgent::_acceleration).Min(0).Unit("m/s^2");
    f("angularSpeed", &NavMeshAgent::_angularSpeed).Min(0).Unit("deg/s");
    f("stoppingDistance", &NavMeshAgent::_stoppingDistance).Min(0).Unit("m");
    f("updateRotation", &NavMeshAgent::_updateRotation);
}

void NavMeshAgent::Awake() {
    engine().System<NavMeshSystem>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    // A stop set earlier is dropped along with the path and velocity, so isStopped() is false from
    // here on.
    _motion.reset();
}

// The start waits for the first need rather than OnEnable: while a scene loads, its agents
// switch on before the system has built that scene's mesh.
NavAgentMotion* NavMeshAgent::Motion() {
    if (!_motion && isActiveAndEnabled()) {
        if (const NavMesh* mesh = engine().System<NavMeshSystem>().mesh()) {
            _motion = std::make_unique<NavAgentMotion>(*mesh, MotionSettings());
            PlaceAt(transform().position());
        }
    }
    return _motion.get();
}

NavAgentMotion* NavMeshAgent::MotionFor(std::string_view command) {
    if (NavAgentMotion* motion = Motion()) return motion;
    // Nothing here clears the flag, so one warning stands for every later refusal, whichever
    // command it is.
    if (!_refusalLogged) {
        _refusalLogged = true;
        const char* why = isActiveAndEnabled() ? "the scene has no navigation mesh" : "the agent is off";
        Log::Warning("NavMeshAgent on '" + gameObject().name() + "': " + std::string(command) + " ignored, " +
                     why);
    }
    return nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    NavAgentMotion* motion = MotionFor("SetDestination");
    if (!motion) return false;
    // Comes before planning so that the path starts where the body stands now, not where the agent
    // last left it.
    FollowExternalMove();
    return motion->SetDestination(destination);
}

void NavMeshAgent::ResetPath() {
    if (NavAgentMotion* motion = MotionFor("ResetPath")) motion->ResetPath();
}

bool NavMeshAgent::Warp(Vec3 position) {
    return MotionFor("Warp") && PlaceAt(position);
}

// Needs _motion to exist already. _placedAt is read back from the transform because
// FollowExternalMove compares exactly: any rounding in the round trip would otherwise pass for an
// outside move.
bool NavMeshAgent::PlaceAt(Vec3 position) {
    bool onMesh = _motion->Warp(position);
    transform().SetPosition(_motion->Position());
    _placedAt = transform().position();
    return onMesh;
}

// The getters read _motion directly, so asking never starts an agent.
Vec3 NavMeshAgent::velocity() const {
    return _motion ? _motion->Velocity() : Vec3::Zero();
}

void NavMeshAgent::SetVelocity(Vec3 velocity) {
    if (NavAgentMotion* motion = MotionFor("SetVelocity")) motion->SetVelocity(velocity);
}

bool NavMeshAgent::isStopped() const {
    return _motion && _motion->IsStopped();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (NavAgentMotion* motion = MotionFor("SetStopped")) motion->SetStopped(stopped);
}

bool NavMeshAgent::hasPath() const {
    return _motion && _motion->HasPath();
}

NavPathStatus NavMeshAgent::pathStatus() const {
    return _motion ? _motion->PathStatus() : NavPathStatus::Invalid;
}

float NavMeshAgent::remainingDistance() const {
    return _motion ? _motion->RemainingDistance() : 0.0f;
}

void NavMeshAgent::MoveToMesh(const NavMesh* mesh) {
    if (!_motion) return;  // it starts on the new mesh when next needed
    if (!mesh) {
        _motion.reset();
        return;
    }
    _motion->Relocate(*mesh, transform().position());
    _placedAt = transform().position();
}

void NavMeshAgent::FollowExternalMove() {
    Vec3 now = transform().position();
    if (now == _placedAt) return;
    // Taking the new place over, rather than putting the body back, keeps the agent from
    // fighting a spline or a script that carries it.
    _motion->Relocate(*engine().System<NavMeshSystem>().mesh(), now);
    _placedAt = now;
}

void NavMeshAgent::Advance(float dt) {
    // Motion() is tested first, so a newly enabled agent is snapped onto the mesh even in a frame
    // where dt is 0.
    if (!Motion() || dt <= 0.0f) return;
    FollowExternalMove();
    // Off the mesh, or at rest without a path, it has nothing to do and leaves the body alone.
    if (!_motion->IsOnMesh() || (!_motion->HasPath() && _motion->Velocity() == Vec3::Zero())) return;
    _motion->Settings() = MotionSettings();
    _motion->Update(dt);
    transform().SetPosition(_motion->Position());
    _placedAt = transform().position();
    if (_updateRotation) TurnTowardMotion(dt);
}

void NavMeshAgent::TurnTowardMotion(float dt) {
    Vec3 velocity = _motion->Velocity();
    Vec3 heading{velocity.x, 0.0f, velocity.z};
    // Without a horizontal part there is no direction to face, so the rotation stays as it is.
    if (heading.Magnitude() <= kEpsilon) return;
    // The turn is capped per step: at 120 degrees per second and a dt of 0.05 it is at most 6
    // degrees, so a quarter turn takes 15 steps.
    transform().SetRotation(
        Quat::RotateTowards(transform().rotation(), Quat::LookRotation(heading), _angularSpeed * dt));
}

REGISTER_COMPONENT(NavMeshAgent);

}  // namespace engine
