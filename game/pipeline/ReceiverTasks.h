// The task kinds that hand one request to the receiver: input, animation
// switches, scripted walks, turns, jumps and the action clips. Each completes
// at once or when the receiver calls back.
#pragma once

#include <string>
#include <vector>

#include "game/pipeline/TaskBase.h"

namespace game {

// Passes `state` on and completes in the same call. The task does not undo the setting when it
// completes, so switching input off and on again takes two of these.
class SwitchInputControl final : public TaskOf<SwitchInputControl, game::TaskType::SwitchInputControl> {
public:
    static void DeclareFields(engine::Fields<SwitchInputControl>& f) {
        f("state", &SwitchInputControl::state);
    }
    void Execute(ITaskReceiver& receiver) override;
    bool state = false;
};

// Completes as soon as the trigger is handed over, without waiting for an animation to end. A
// sequence that needs the pause has to add a timed task after it.
class AnimationTrigger final : public TaskOf<AnimationTrigger, game::TaskType::AnimationTrigger> {
public:
    static void DeclareFields(engine::Fields<AnimationTrigger>& f) {
        f("triggetType", &AnimationTrigger::triggetType);
    }
    void Execute(ITaskReceiver& receiver) override;
    AnimationTriggerType triggetType = AnimationTriggerType::idle;
};

// The name reaches the receiver as a view into `boolName`, so a receiver that keeps it beyond the
// call needs its own copy.
class AnimationBool final : public TaskOf<AnimationBool, game::TaskType::AnimationBool> {
public:
    static void DeclareFields(engine::Fields<AnimationBool>& f) {
        f("boolName", &AnimationBool::boolName);
        f("boolValue", &AnimationBool::boolValue);
    }
    void Execute(ITaskReceiver& receiver) override;
    std::string boolName;
    bool boolValue = false;
};

// Changes the receiver's own speed setting, whereas the `speed` of MoveToPosition, the jumps and
// MoveToPath goes along with that single request.
class SetSpeedMove final : public TaskOf<SetSpeedMove, game::TaskType::SetSpeedMove> {
public:
    static void DeclareFields(engine::Fields<SetSpeedMove>& f) { f("speed", &SetSpeedMove::speed); }
    void Execute(ITaskReceiver& receiver) override;
    float speed = 0.0f;
};

// Heads for a point fixed in the data and stays open until the receiver reports the end of the
// movement.
class MoveToPosition final : public TaskOf<MoveToPosition, game::TaskType::MoveToPosition> {
public:
    static void DeclareFields(engine::Fields<MoveToPosition>& f) {
        f("position", &MoveToPosition::position);
        f("speed", &MoveToPosition::speed);
    }
    void Execute(ITaskReceiver& receiver) override;
    engine::Vec3 position;
    float speed = 0.0f;
};

// Sends the handle itself rather than a position, and gives no speed. An empty target is not
// filtered here, so the receiver has to deal with it.
class MoveToTarget final : public TaskOf<MoveToTarget, game::TaskType::MoveToTarget> {
public:
    static void DeclareFields(engine::Fields<MoveToTarget>& f) {
        f("target", &MoveToTarget::target);
        f("distanceStop", &MoveToTarget::distanceStop).Min(0);
    }
    void Execute(ITaskReceiver& receiver) override;
    // Lets code choose the target at run time. Execute passes the handle on when it runs, so a
    // later call affects only the next run.
    void SetTarget(engine::Handle<engine::GameObject> newTarget) { target = newTarget; }
    engine::Handle<engine::GameObject> target;
    float distanceStop = 0.1f;
};

// Differs from MoveToPosition only in the receiver operation it asks for; the fields and the way
// it completes are the same.
class JumpToPosition final : public TaskOf<JumpToPosition, game::TaskType::JumpToPosition> {
public:
    static void DeclareFields(engine::Fields<JumpToPosition>& f) {
        f("position", &JumpToPosition::position);
        f("speed", &JumpToPosition::speed);
    }
    void Execute(ITaskReceiver& receiver) override;
    engine::Vec3 position;
    float speed = 0.0f;
};

// Takes a list, unlike JumpToPosition: Execute picks the live candidate nearest to the receiver,
// and skips the task if there is none.
class JumpToTarget final : public TaskOf<JumpToTarget, game::TaskType::JumpToTarget> {
public:
    static void DeclareFields(engine::Fields<JumpToTarget>& f) {
        f("targets", &JumpToTarget::targets);
        f("speed", &JumpToTarget::speed);
    }
    void Execute(ITaskReceiver& receiver) override;
    std::vector<engine::Handle<engine::GameObject>> targets;
    float speed = 0.0f;
};

// The path is passed as a handle and is not tested here, so an empty one reaches the receiver as
// it is.
class MoveToPath final : public TaskOf<MoveToPath, game::TaskType::MoveToPath> {
public:
    static void DeclareFields(engine::Fields<MoveToPath>& f) {
        f("path", &MoveToPath::path);
        f("speed", &MoveToPath::speed);
    }
    void Execute(ITaskReceiver& receiver) override;
    engine::Handle<engine::SplinePath> path;
    float speed = 0.0f;
};

// The one task here that reports twice: the action moment goes out through ActionBegin while the
// task is still open, and the end of the action completes it.
class ActionAnimation final : public TaskOf<ActionAnimation, game::TaskType::ActionAnimation> {
public:
    static void DeclareFields(engine::Fields<ActionAnimation>& f) {
        f("actionType", &ActionAnimation::actionType);
    }
    void Execute(ITaskReceiver& receiver) override;
    ActionAnimationType actionType = ActionAnimationType::take;
};

// Completes when the receiver reports the turn as ended, so the next task starts after it.
class RotateToTarget final : public TaskOf<RotateToTarget, game::TaskType::RotateToTarget> {
public:
    static void DeclareFields(engine::Fields<RotateToTarget>& f) { f("target", &RotateToTarget::target); }
    void Execute(ITaskReceiver& receiver) override;
    // As in MoveToTarget, this has to be called before Execute to count for that run.
    void SetTarget(engine::Handle<engine::GameObject> newTarget) { target = newTarget; }
    engine::Handle<engine::GameObject> target;
};

// Ends in the same receiver operation as MoveToTarget, but chooses its target from a list when it
// executes. Candidates that move closer afterwards do not change the choice.
class MoveToNearTarget final : public TaskOf<MoveToNearTarget, game::TaskType::MoveToNearTarget> {
public:
    static void DeclareFields(engine::Fields<MoveToNearTarget>& f) {
        f("targets", &MoveToNearTarget::targets);
        f("distanceStop", &MoveToNearTarget::distanceStop).Min(0);
    }
    void Execute(ITaskReceiver& receiver) override;
    std::vector<engine::Handle<engine::GameObject>> targets;
    float distanceStop = 0.1f;
};

// The candidate nearest to `reference`; on equal distances the earlier one. Gone entries are passed over.
engine::GameObject* GetNear(const std::vector<engine::Handle<engine::GameObject>>& candidates,
                            engine::Vec3 reference);

}  // namespace game
