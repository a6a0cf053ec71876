// Chooses the live virtual camera and moves the view with it, once per frame
// after LateUpdate: every active virtual camera with a target is moved to its
// tracked pose, then the main camera (when the scene has one) takes the live
// camera's pose. There is no blend: a change of live camera is a cut. The
// window front end draws from Pose().
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"
#include "platform/motion/MainCamera.h"
#include "platform/motion/VirtualCamera.h"

namespace engine {

class CameraRig final : public EngineSystem {
public:
    // The highest priority among the active virtual cameras, the most recently
    // activated on a tie; null when none is active.
    VirtualCamera* Live() const;
    // The view as of the last frame: the live camera's pose, else the main camera's own.
    const CameraPose& Pose() const { return _pose; }
    MainCamera* Main() const;

    // Called by the cameras as they are enabled and disabled.
    void Activated(VirtualCamera& camera);
    void Deactivated(VirtualCamera& camera);
    void Activated(MainCamera& camera);
    void Deactivated(MainCamera& camera);

    void LateFrame(float deltaTime) override;

private:
    struct Activation {
        Handle<VirtualCamera> camera;
        std::uint64_t order;
    };

    std::vector<Activation> _cameras;
    std::vector<Handle<MainCamera>> _mains;  // in order of activation
    std::uint64_t _activations = 0;
    CameraPose _pose;
};

}  // namespace engine
