// Critically damped smoothing toward a moving target. The caller keeps the
// velocity between calls. smoothTime is roughly the time to reach the target
// and is floored at 0.0001. A step of zero or less (a paused game) returns the
// current value and leaves the velocity untouched.
#pragma once

#include <limits>

#include "platform/engine/Math.h"

namespace engine {

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kUnlimitedSpeed);

// Angles in degrees, turning the short way; the result is not wrapped, so it
// stays continuous with `current`.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kUnlimitedSpeed);

// maxSpeed bounds the length of the velocity, not each axis.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kUnlimitedSpeed);

}  // namespace engine
