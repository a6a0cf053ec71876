/*
 * Turns each task's fields into one request to the receiver. Tasks that set a switch or a value
 * complete inside Execute; movements, turns and actions pass a callback and stay open until the
 * receiver calls it. Tasks with a list of targets first choose one through GetNear.
 */
#include "game/pipeline/ReceiverTasks.h"

namespace game {

void SwitchInputControl::Execute(ITaskReceiver& receiver) {
    receiver.SwitchInputControl(state);
    Complete();
}

void AnimationTrigger::Execute(ITaskReceiver& receiver) {
    receiver.SetAnimationTrigger(triggetType);
    Complete();
}

void AnimationBool::Execute(ITaskReceiver& receiver) {
    receiver.SetAnimationBool(boolName, boolValue);
    Complete();
}

void SetSpeedMove::Execute(ITaskReceiver& receiver) {
    receiver.SetSpeed(speed);
    Complete();
}

void MoveToPosition::Execute(ITaskReceiver& receiver) {
    receiver.MoveToPosition(position, speed, CompleteCallback());
}

void MoveToTarget::Execute(ITaskReceiver& receiver) {
    receiver.MoveToTarget(target, CompleteCallback(), distanceStop);
}

void JumpToPosition::Execute(ITaskReceiver& receiver) {
    receiver.JumpToPosition(position, speed, CompleteCallback());
}

// The choice is made once, from where the receiver stands now; with no live candidate the task is
// skipped.
void JumpToTarget::Execute(ITaskReceiver& receiver) {
    engine::GameObject* nearest = GetNear(targets, receiver.GetTransform().position());
    if (!nearest) return Skip("it has no target");
    receiver.JumpToTarget(nearest, speed, CompleteCallback());
}

void MoveToPath::Execute(ITaskReceiver& receiver) {
    receiver.MoveToPath(path, speed, CompleteCallback());
}

void ActionAnimation::Execute(ITaskReceiver& receiver) {
    // The first callback raises the action moment and leaves the task open; the second completes
    // it. The lambda holds `this`, so the task must outlive the action.
    receiver.ActionAnimation(
        actionType, [this] { ActionBegin(); }, CompleteCallback());
}

void RotateToTarget::Execute(ITaskReceiver& receiver) {
    receiver.RotateToTarget(target, CompleteCallback());
}

void MoveToNearTarget::Execute(ITaskReceiver& receiver) {
    engine::GameObject* nearest = GetNear(targets, receiver.GetTransform().position());
    if (!nearest) return Skip("it has no target");
    receiver.MoveToTarget(nearest, CompleteCallback(), distanceStop);
}

engine::GameObject* GetNear(const std::vector<engine::Handle<engine::GameObject>>& candidates,
                            engine::Vec3 reference) {
    engine::GameObject* nearest = nullptr;
    // Has no meaning until `nearest` is set, so the starting 0 never wins a comparison.
    float best = 0.0f;
    for (const auto& handle : candidates) {
        engine::GameObject* candidate = handle.Get();
        if (!candidate) continue;
        // Squared distances sort like real ones: 3 and 4 units compare as 9 and 16, without a
        // square root.
        float distance = (candidate->transform().position() - reference).SqrMagnitude();
        // Strictly nearer only, so that the earlier of equal candidates stays.
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace game
