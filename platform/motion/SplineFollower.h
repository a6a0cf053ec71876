// Moves its object along a SplinePath at a speed in units per second of
// scaled time, while it is enabled. Reaching an end raises onEndReached with
// the percent reached, once per end (see SplineFollowerState for the wraps).
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/motion/SplineFollowerState.h"
#include "platform/motion/SplinePath.h"

namespace engine {

enum class SplineFollowMode {
    MoveTransform,  // the object is placed on the path each frame
    PercentOnly,    // only the percent moves on; others read it
};

template <>
struct EnumNames<SplineFollowMode> {
    static constexpr std::pair<std::string_view, SplineFollowMode> values[] = {
        {"MoveTransform", SplineFollowMode::MoveTransform}, {"PercentOnly", SplineFollowMode::PercentOnly}};
};

class SplineFollower final : public Component {
public:
    Event<double> onEndReached;

    static void DeclareFields(Fields<SplineFollower>& f) {
        f("_path", &SplineFollower::_path);
        f("_speed", &SplineFollower::_speed).Unit("units/s");
        f("_direction", &SplineFollower::_direction);
        f("_wrap", &SplineFollower::_wrap);
        f("_followMode", &SplineFollower::_followMode);
        f("_faceDirection", &SplineFollower::_faceDirection);
    }

    SplinePath* Path() const { return _path.Get(); }
    // Another path than the current one is followed from its start (its end when going backward);
    // the same path again keeps the progress.
    void SetPath(SplinePath* path);

    float Speed() const { return _state.Speed(); }
    void SetSpeed(float unitsPerSecond) { _state.SetSpeed(unitsPerSecond); }
    FollowDirection Direction() const { return _state.Direction(); }
    void SetDirection(FollowDirection direction) { _state.SetDirection(direction); }
    FollowWrap Wrap() const { return _state.Wrap(); }
    void SetWrap(FollowWrap wrap) { _state.SetWrap(wrap); }

    bool IsPaused() const { return _state.IsPaused(); }
    void Pause() { _state.SetPaused(true); }
    void Resume() { _state.SetPaused(false); }

    double Percent() const { return _state.Percent(); }
    void SetPercent(double percent) { _state.SetPercent(percent); }

    void Awake() override;
    void Update() override;

private:
    double StartPercent() const;
    void ApplyPose(const Spline& spline);

    // Serialized starting values; from Awake on the live ones are in _state.
    Handle<SplinePath> _path;
    float _speed = 1.0f;
    FollowDirection _direction = FollowDirection::Forward;
    FollowWrap _wrap = FollowWrap::Clamp;
    SplineFollowMode _followMode = SplineFollowMode::MoveTransform;
    bool _faceDirection = true;

    SplineFollowerState _state;
};

}  // namespace engine
