/*
 * Converts a direction to a yaw, where 0 points along +z and 90 along +x, and damps the current
 * yaw toward it.
 */
#include "game/world/YawTurn.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/motion/SmoothDamp.h"

namespace game {

namespace {
constexpr float kMinDirection = 0.1f;
}

void TurnYawToward(engine::Transform& transform, engine::Vec3 direction, float& turnVelocity,
                   float smoothTime) {
    if (direction.Magnitude() < kMinDirection) return;
    float wanted = std::atan2(direction.x, direction.z) * engine::kRad2Deg;
    float current = transform.eulerAngles().y;
    // From 350 to 10 the difference of -340 wraps to 20, a short turn forward; from 10 to 350 it
    // is 340, which becomes -20.
    float delta = engine::Repeat(wanted - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    float yaw =
        engine::SmoothDamp(current, current + delta, turnVelocity, smoothTime, engine::Time::deltaTime());
    transform.SetEulerAngles({0.0f, yaw, 0.0f});
}

}  // namespace game
