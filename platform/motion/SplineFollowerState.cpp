#include "platform/motion/SplineFollowerState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SplineFollowerState::SetPercent(double percent) {
    _percent = percent > 0.0 ? std::min(percent, 1.0) : 0.0;  // NaN lands on 0
}

void SplineFollowerState::SetPathLength(float length) {
    _pathLength = length > 0.0f ? length : 0.0f;
}

bool SplineFollowerState::Advance(float dt) {
    if (_paused || !(dt > 0.0f) || _speed == 0.0f) return false;
    double sign = _direction == FollowDirection::Forward ? 1.0 : -1.0;
    if (_pathLength == 0.0f) {
        if (_wrap != FollowWrap::Clamp) return false;
        return AdvanceClamped(sign * _speed > 0.0 ? 1.0 : 0.0);
    }
    double step = sign * static_cast<double>(_speed) * dt / _pathLength;
    switch (_wrap) {
        case FollowWrap::Clamp:
            return AdvanceClamped(_percent + step);
        case FollowWrap::Loop:
            return AdvanceLooped(_percent + step);
        case FollowWrap::PingPong:
            return AdvancePingPong(step);
    }
    return false;
}

bool SplineFollowerState::AdvanceClamped(double target) {
    bool arrived = (target >= 1.0 && _percent < 1.0) || (target <= 0.0 && _percent > 0.0);
    SetPercent(target);
    return arrived;
}

// Forward, a lap ends on reaching 1; backward, on passing below 0. So a lap
// that ends exactly on the seam is reported once, whichever the direction.
bool SplineFollowerState::AdvanceLooped(double target) {
    double laps = std::floor(target);
    _percent = target - laps;
    return laps != 0.0;
}

// Works in the frame where the motion runs towards 1 (mirrored when it runs
// towards 0) and folds the overshoot back: over a stretch of length 2 the path
// is run out to the far end and back again.
bool SplineFollowerState::AdvancePingPong(double step) {
    bool towardsStart = step < 0.0;
    double along = (towardsStart ? 1.0 - _percent : _percent) + std::fabs(step);
    if (along < 1.0) {
        _percent = towardsStart ? 1.0 - along : along;
        return false;
    }
    double folded = along - 2.0 * std::floor(along / 2.0);  // in [0, 2)
    bool turnedBack = folded >= 1.0;
    double position = turnedBack ? 2.0 - folded : folded;
    _percent = towardsStart ? 1.0 - position : position;
    if (turnedBack) {
        _direction =
            _direction == FollowDirection::Forward ? FollowDirection::Backward : FollowDirection::Forward;
    }
    return true;
}

}  // namespace engine
