/*
 * Tracks the active cameras through handles and turns them into one view pose per frame. Cameras
 * enter and leave through Activated and Deactivated, and LateFrame then moves them and stores the
 * pose.
 */
#include "platform/motion/CameraRig.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

VirtualCamera* CameraRig::Live() const {
    VirtualCamera* live = nullptr;
    std::uint64_t liveOrder = 0;
    for (const Activation& a : _cameras) {
        VirtualCamera* camera = a.camera.Get();
        if (!camera) continue;
        // With priorities 10, 10 and 5 activated in that order, the second camera is live.
        if (!live || camera->Priority() > live->Priority() ||
            (camera->Priority() == live->Priority() && a.order > liveOrder)) {
            live = camera;
            liveOrder = a.order;
        }
    }
    return live;
}

MainCamera* CameraRig::Main() const {
    for (const Handle<MainCamera>& main : _mains)
        if (MainCamera* camera = main.Get()) return camera;
    return nullptr;
}

void CameraRig::Activated(VirtualCamera& camera) {
    // Removing the camera first keeps it to one entry, and its new order number makes it the most
    // recent.
    Deactivated(camera);
    _cameras.push_back({Handle<VirtualCamera>(camera), ++_activations});
}

void CameraRig::Deactivated(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Activation& a) { return a.camera.Get() == &camera; });
}

void CameraRig::Activated(MainCamera& camera) {
    Deactivated(camera);
    _mains.push_back(Handle<MainCamera>(camera));
}

void CameraRig::Deactivated(MainCamera& camera) {
    std::erase_if(_mains, [&](const Handle<MainCamera>& main) { return main.Get() == &camera; });
}

void CameraRig::LateFrame(float) {
    // Runs before the live pose is read below, and moves waiting cameras too, so a cut lands on an
    // up-to-date pose.
    for (const Activation& a : _cameras) {
        VirtualCamera* camera = a.camera.Get();
        if (!camera || (!camera->Follow() && !camera->LookAt())) continue;
        CameraPose pose = camera->TrackedPose();
        camera->transform().SetPositionAndRotation(pose.position, pose.rotation);
    }
    MainCamera* main = Main();
    if (VirtualCamera* live = Live()) {
        _pose = {live->transform().position(), live->transform().rotation()};
        if (main) main->transform().SetPositionAndRotation(_pose.position, _pose.rotation);
    } else if (main) {
        // With neither camera, `_pose` keeps its last value.
        _pose = {main->transform().position(), main->transform().rotation()};
    }
}

}  // namespace engine
