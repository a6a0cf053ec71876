// A viewpoint the camera rig can make live: while its object is active the rig
// places it each frame at its follow target (plus an offset) and turns it
// towards its look-at target. Without targets it stays where it was left, so
// clearing them stops the tracking in place.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {

enum class CameraOffsetSpace {
    World,   // the offset is added as it is
    Target,  // the offset turns with the follow target
};

template <>
struct EnumNames<CameraOffsetSpace> {
    static constexpr std::pair<std::string_view, CameraOffsetSpace> values[] = {
        {"World", CameraOffsetSpace::World}, {"Target", CameraOffsetSpace::Target}};
};

struct CameraPose {
    Vec3 position;
    Quat rotation;
    Vec3 forward() const { return rotation * Vec3::Forward(); }
};

class VirtualCamera final : public Component {
public:
    static void DeclareFields(Fields<VirtualCamera>& f) {
        f("_priority", &VirtualCamera::_priority);
        f("_follow", &VirtualCamera::_follow);
        f("_lookAt", &VirtualCamera::_lookAt);
        f("_offset", &VirtualCamera::_offset);
        f("_offsetSpace", &VirtualCamera::_offsetSpace);
    }

    // The highest priority among the active cameras is live; on a tie, the one activated last.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    GameObject* Follow() const { return _follow.Get(); }
    void SetFollow(GameObject* target) { _follow = Handle<GameObject>(target); }
    GameObject* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(GameObject* target) { _lookAt = Handle<GameObject>(target); }
    void ClearTargets();

    // Where the targets put this camera now; its own pose where a target is missing.
    CameraPose TrackedPose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    Handle<GameObject> _follow;
    Handle<GameObject> _lookAt;
    Vec3 _offset;
    CameraOffsetSpace _offsetSpace = CameraOffsetSpace::World;
};

}  // namespace engine
