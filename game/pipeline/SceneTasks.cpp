/*
 * Tasks that act on scene objects or let time pass. Plain switches complete inside Execute, Push
 * completes when its tween ends, and the delayed ones run a routine on the runner. Where an object
 * is required, an unset handle skips the task.
 */
#include "game/pipeline/SceneTasks.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
// Waits `seconds` of game time, then runs `then` and completes `task`.
engine::Routine CompleteAfter(TaskBase& task, float seconds, std::function<void()> then = {}) {
    co_await engine::WaitSeconds(seconds);
    // Runs before Complete, so RiseActionBegin raises its action moment while the task is still
    // open. Wait passes no function, hence the test.
    if (then) then();
    task.Complete();
}
}  // namespace

void DeactivateCamera::Execute(ITaskReceiver&) {
    auto* rig = camera.Get();
    if (!rig) return Skip("its 'camera' is not set");
    rig->ClearTargets();
    Complete();
}

void Push::DeclareFields(engine::Fields<Push>& f) {
    f("_target", &Push::_target);
    f("direction", &Push::direction);
    f("duration", &Push::duration).Min(0).Unit("s");
}

void Push::Execute(ITaskReceiver& receiver) {
    auto* pushed = _target.Get();
    if (!pushed) return Skip("its '_target' is not set");
    // Both callbacks are empty because the clip's end does not decide anything here; the pushed
    // object's tween completes the task.
    receiver.ActionAnimation(ActionAnimationType::push, {}, {});
    // The same offset and duration as the object's move, so the gap between the two stays
    // constant.
    engine::Tweens::MoveBy(receiver.GetTransform(), direction, duration);
    engine::Tweens::MoveBy(pushed->transform(), direction, duration).OnComplete(CompleteCallback());
}

void DestroyObject::DeclareFields(engine::Fields<DestroyObject>& f) {
    f("_go", &DestroyObject::_go);
    f("effect", &DestroyObject::effect);
    f("delayDestroy", &DestroyObject::delayDestroy).Min(0).Unit("s");
}

void DestroyObject::Execute(ITaskReceiver&) {
    if (!_go) return Skip("its '_go' is not set");
    StartOnRunner(DelayAsync());
}

engine::Routine DestroyObject::DelayAsync() {
    co_await engine::WaitSeconds(delayDestroy);
    if (auto* shown = effect.Get()) {
        ExtensionMethods::Activate(shown);
        // Detached before the destruction below, since an effect parented under `_go` would be
        // destroyed along with it.
        shown->transform().SetParent(nullptr);
    }
    // The object may have gone during the delay; the task completes either way.
    if (auto* doomed = _go.Get()) doomed->engine().Destroy(*doomed);
    Complete();
}

void SwitchCutSceneUI::Execute(ITaskReceiver& receiver) {
    receiver.SwitchCutsceneUI(state);
    Complete();
}

void RiseActionBegin::Execute(ITaskReceiver&) {
    StartOnRunner(CompleteAfter(*this, delay, [this] { ActionBegin(); }));
}

void Wait::Execute(ITaskReceiver&) {
    StartOnRunner(CompleteAfter(*this, delay));
}

void SwitchObject::Execute(ITaskReceiver&) {
    auto* object = target.Get();
    if (!object) return Skip("its 'target' is not set");
    // Sets the state outright rather than toggling it, so repeating the task changes nothing
    // further.
    object->SetActive(state);
    Complete();
}

}  // namespace game
