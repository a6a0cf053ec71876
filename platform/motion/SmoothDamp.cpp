// The spring is solved per step in closed form with omega = 2 / smoothTime and
// exp(-x), x = omega dt, approximated by 1 / (1 + x + 0.48 x^2 + 0.235 x^3), the
// standard formula that the smoothing times in content were tuned with.
// Limiting the distance to maxSpeed * smoothTime is what bounds the speed, and
// a step that would pass the target lands on it instead.
#include "platform/motion/SmoothDamp.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinSmoothTime = 0.0001f;

struct Spring {
    float omega;
    float decay;
};

Spring SpringFor(float smoothTime, float deltaTime) {
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    Spring spring = SpringFor(smoothTime, deltaTime);

    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float originalTarget = target;
    target = current - change;

    float temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    float output = target + (change + temp) * spring.decay;

    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime,
                      maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    Spring spring = SpringFor(smoothTime, deltaTime);

    Vec3 change = Vec3::ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vec3 originalTarget = target;
    target = current - change;

    Vec3 temp = (velocity + change * spring.omega) * deltaTime;
    velocity = (velocity - temp * spring.omega) * spring.decay;
    Vec3 output = target + (change + temp) * spring.decay;

    if (Vec3::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Vec3::Zero();
    }
    return output;
}

}  // namespace engine
