/*
 * Advances a SplineFollowerState along a path and, in MoveTransform mode, poses the object from
 * it. Awake copies the serialized settings into the state; each Update then passes in the path
 * length before advancing, since the step in percent depends on it.
 */
#include "platform/motion/SplineFollower.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

void SplineFollower::Awake() {
    _state.SetSpeed(_speed);
    _state.SetDirection(_direction);
    _state.SetWrap(_wrap);
    // Must follow SetDirection, as StartPercent reads the direction from the state.
    _state.SetPercent(StartPercent());
}

void SplineFollower::SetPath(SplinePath* path) {
    if (path == _path.Get()) return;
    _path = Handle<SplinePath>(path);
    _state.SetPercent(StartPercent());
}

double SplineFollower::StartPercent() const {
    return _state.Direction() == FollowDirection::Forward ? 0.0 : 1.0;
}

void SplineFollower::Update() {
    SplinePath* path = _path.Get();
    if (!path) return;
    const Spline& spline = path->spline();
    _state.SetPathLength(spline.Length());
    bool reachedEnd = _state.Advance(Time::deltaTime());
    if (_followMode == SplineFollowMode::MoveTransform) ApplyPose(spline);
    // Raised after any pose is applied, so handlers see the object already moved.
    if (reachedEnd) onEndReached.Raise(_state.Percent());
}

void SplineFollower::ApplyPose(const Spline& spline) {
    transform().SetPosition(spline.EvaluatePosition(_state.Percent()));
    if (!_faceDirection) return;
    Vec3 heading = spline.EvaluateDirection(_state.Percent());
    // Either reversal alone turns the heading round; backward with a negative speed runs towards 1
    // and faces along the path.
    bool backward = (_state.Direction() == FollowDirection::Backward) != (_state.Speed() < 0.0f);
    if (heading.SqrMagnitude() > 0.0f)
        transform().SetRotation(Quat::LookRotation(backward ? -heading : heading));
}

REGISTER_COMPONENT(SplineFollower);

}  // namespace engine
