// The task kinds that act on the scene rather than on the receiver's
// movement: the camera, the cut-scene overlay, objects switched or destroyed,
// a scripted push and plain waits.
#pragma once

#include "game/pipeline/TaskBase.h"
#include "platform/motion/VirtualCamera.h"

namespace game {

// Stops the view tracking: the camera keeps the pose it has.
class DeactivateCamera final : public TaskOf<DeactivateCamera, game::TaskType::DeactivateCamera> {
public:
    static void DeclareFields(engine::Fields<DeactivateCamera>& f) { f("camera", &DeactivateCamera::camera); }
    void Execute(ITaskReceiver& receiver) override;
    engine::Handle<engine::VirtualCamera> camera;
};

// The receiver and `_target` move together by `direction`; complete when `_target` arrives.
class Push final : public TaskOf<Push, game::TaskType::Push> {
public:
    static void DeclareFields(engine::Fields<Push>& f);
    void Execute(ITaskReceiver& receiver) override;
    engine::Handle<engine::GameObject> _target;
    engine::Vec3 direction;
    float duration = 0.0f;
};

// After `delayDestroy`, the effect (when set) is shown and left in the scene on its own, and `_go` goes.
class DestroyObject final : public TaskOf<DestroyObject, game::TaskType::DestroyObject> {
public:
    static void DeclareFields(engine::Fields<DestroyObject>& f);
    void Execute(ITaskReceiver& receiver) override;
    engine::Handle<engine::GameObject> _go;
    engine::Handle<engine::GameObject> effect;
    float delayDestroy = 0.0f;

private:
    engine::Routine DelayAsync();
};

class SwitchCutSceneUI final : public TaskOf<SwitchCutSceneUI, game::TaskType::SwitchCutSceneUI> {
public:
    static void DeclareFields(engine::Fields<SwitchCutSceneUI>& f) { f("state", &SwitchCutSceneUI::state); }
    void Execute(ITaskReceiver& receiver) override;
    bool state = false;
};

// A wait that ends with the pipeline's action moment.
class RiseActionBegin final : public TaskOf<RiseActionBegin, game::TaskType::RiseActionBegin> {
public:
    static void DeclareFields(engine::Fields<RiseActionBegin>& f) {
        f("delay", &RiseActionBegin::delay).Min(0).Unit("s");
    }
    void Execute(ITaskReceiver& receiver) override;
    float delay = 0.0f;
};

class Wait final : public TaskOf<Wait, game::TaskType::Wait> {
public:
    static void DeclareFields(engine::Fields<Wait>& f) { f("delay", &Wait::delay).Min(0).Unit("s"); }
    void Execute(ITaskReceiver& receiver) override;
    float delay = 0.0f;
};

class SwitchObject final : public TaskOf<SwitchObject, game::TaskType::SwitchObject> {
public:
    static void DeclareFields(engine::Fields<SwitchObject>& f) {
        f("target", &SwitchObject::target);
        f("state", &SwitchObject::state);
    }
    void Execute(ITaskReceiver& receiver) override;
    engine::Handle<engine::GameObject> target;
    bool state = false;
};

}  // namespace game
