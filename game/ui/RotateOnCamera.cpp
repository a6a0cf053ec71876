/*
 * Turns its object along the camera's forward direction in LateUpdate, using the camera that Start
 * looked up once.
 */
#include "game/ui/RotateOnCamera.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

void RotateOnCamera::Start() {
    _camera = engine::MainCamera::Current();
}

void RotateOnCamera::LateUpdate() {
    if (auto* camera = _camera.Get())
        transform().SetRotation(
            engine::Quat::LookRotation(camera->transform().forward(), engine::Vec3::Up()));
}

REGISTER_COMPONENT(RotateOnCamera);

}  // namespace game
