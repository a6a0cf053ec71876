/*
 * Advances the yaw by game time each frame, turns a z offset of length distance by pitch and yaw,
 * and places the camera there, facing the target.
 */
#include "game/ui/CameraOrbit.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace game {

void CameraOrbit::Update() {
    if (!target) return;
    yRot += sensitivity * engine::Time::deltaTime();
    const engine::Quat rotation = engine::Quat::Euler(xRot, yRot, 0.0f);
    const engine::Vec3 center = target->transform().position();
    transform().SetPosition(center + rotation * engine::Vec3{0.0f, 0.0f, distance});
    transform().LookAt(center, engine::Vec3::Up());
}

REGISTER_COMPONENT(CameraOrbit);

}  // namespace game
