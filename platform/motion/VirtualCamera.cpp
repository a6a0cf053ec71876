/*
 * Works out the pose that the follow and look-at targets ask for, and tells the camera rig when
 * the component is enabled or disabled. TrackedPose only returns a pose; it does not move the
 * transform.
 */
#include "platform/motion/VirtualCamera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/motion/CameraRig.h"

namespace engine {

void VirtualCamera::ClearTargets() {
    _follow.Reset();
    _lookAt.Reset();
}

CameraPose VirtualCamera::TrackedPose() const {
    CameraPose pose{transform().position(), transform().rotation()};
    if (GameObject* follow = _follow.Get()) {
        const Transform& target = follow->transform();
        pose.position =
            target.position() +
            (_offsetSpace == CameraOffsetSpace::Target ? target.TransformDirection(_offset) : _offset);
    }
    if (GameObject* lookAt = _lookAt.Get()) {
        // Measured from the position the follow target has just set, so the follow step must come
        // first.
        Vec3 view = lookAt->transform().position() - pose.position;
        // A target on the camera itself gives no direction: keep the current one.
        if (view.SqrMagnitude() > kEpsilon * kEpsilon) pose.rotation = Quat::LookRotation(view);
    }
    return pose;
}

void VirtualCamera::OnEnable() {
    engine().System<CameraRig>().Activated(*this);
}

void VirtualCamera::OnDisable() {
    // Unlike enabling, disabling tolerates a missing rig.
    if (CameraRig* rig = engine().FindSystem<CameraRig>()) rig->Deactivated(*this);
}

REGISTER_COMPONENT(VirtualCamera);

}  // namespace engine
