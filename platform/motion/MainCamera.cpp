/*
 * Reports the component to the engine's CameraRig when enabled and disabled, and finds the current
 * one through that rig.
 */
#include "platform/motion/MainCamera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/motion/CameraRig.h"

namespace engine {

MainCamera* MainCamera::Current() {
    CameraRig* rig = Engine::FindCurrentSystem<CameraRig>();
    return rig ? rig->Main() : nullptr;
}

void MainCamera::OnEnable() {
    engine().System<CameraRig>().Activated(*this);
}

void MainCamera::OnDisable() {
    // Looks the rig up by pointer, so disabling without a rig does nothing.
    if (CameraRig* rig = engine().FindSystem<CameraRig>()) rig->Deactivated(*this);
}

REGISTER_COMPONENT(MainCamera);

}  // namespace engine
