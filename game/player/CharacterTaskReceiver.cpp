/*
 * Carries out task requests by passing them to the forced move, the jump or the clip player. The
 * callbacks travel along with a request and let the caller's sequence continue, so each path must
 * either hand them on or call them. NotCarriedOut is the fallback: it logs and calls them at once,
 * so that a sequence does not wait forever. SwitchInputControl and SwitchCutsceneUI have no
 * callback and take effect directly.
 */
#include "game/player/CharacterTaskReceiver.h"

#include <string>

#include "game/flow/ExtensionMethods.h"
#include "game/player/CharacterClipPlayer.h"
#include "game/player/CharacterForcedMove.h"
#include "game/player/CharacterMove.h"
#include "game/player/Jump.h"
#include "game/ui/AnimatedUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace em = ExtensionMethods;

void CharacterTaskReceiver::DeclareFields(engine::Fields<CharacterTaskReceiver>& f) {
    f("_isLobby", &CharacterTaskReceiver::_isLobby);
}

void CharacterTaskReceiver::Init(engine::Handle<CharacterMove> move, engine::Handle<game::Jump> jump,
                                 engine::Handle<CharacterClipPlayer> clipPlayer,
                                 engine::Handle<CharacterForcedMove> forcedMove,
                                 engine::Handle<engine::FloatingJoystick> joystick,
                                 engine::Handle<AnimatedUI> cutsceneUI,
                                 engine::Handle<engine::Rigidbody> body) {
    _move = move;
    _jump = jump;
    _clipPlayer = clipPlayer;
    _forcedMove = forcedMove;
    _joystick = joystick;
    _cutsceneUI = cutsceneUI;
    _body = body;
    // The controller sits on the parent object and is looked up only in the lobby; elsewhere the
    // handle stays empty.
    if (_isLobby)
        if (auto* parent = transform().parent())
            _controller = parent->gameObject().GetComponent<engine::CharacterController>();
}

void CharacterTaskReceiver::SwitchInputControl(bool state) {
    if (state) {
        if (auto* move = _move.Get()) move->Activate();
        em::Activate(_joystick);
        return;
    }
    // In the lobby CharacterMove walks through the character controller. Taking control away
    // disables that controller and makes the body non-kinematic, so that the body can be moved by
    // its velocity instead.
    if (_isLobby) {
        if (auto* controller = _controller.Get()) controller->SetEnabled(false);
        if (auto* body = _body.Get()) body->SetKinematic(false);
    }
    if (auto* move = _move.Get()) move->Deactivate();
    if (auto* joystick = _joystick.Get()) {
        // Reset comes before hiding, so the stick does not keep its last input while it is out of
        // sight.
        joystick->Reset();
        em::Deactivate(joystick);
    }
}

void CharacterTaskReceiver::SetAnimationTrigger(AnimationTriggerType triggetType) {
    auto* clips = _clipPlayer.Get();
    if (!clips) return;
    // Both cases return, so the error below is reached only by a value outside the two, such as a
    // number cast to the enum.
    switch (triggetType) {
        case AnimationTriggerType::move:
            return clips->SetMove();
        case AnimationTriggerType::idle:
            return clips->SetIdle();
    }
    engine::Log::Error("SetAnimationTrigger: triggetType " + std::to_string(static_cast<int>(triggetType)) +
                       " is out of range");
}

// Accepted and ignored, as is SetSpeed below; neither has a callback, so no sequence is left
// waiting.
void CharacterTaskReceiver::SetAnimationBool(std::string_view, bool) {}

void CharacterTaskReceiver::SetSpeed(float) {}

void CharacterTaskReceiver::MoveToPosition(engine::Vec3 position, float speed, TaskCallback callBack) {
    auto* forced = _forcedMove.Get();
    // The callback is moved only after this check, so the fallback still receives it intact.
    if (!forced) return NotCarriedOut("MoveToPosition", callBack);
    forced->StartMove(position, speed, std::move(callBack));
}

void CharacterTaskReceiver::MoveToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack,
                                         float distanceStop) {
    auto* forced = _forcedMove.Get();
    if (!forced) return NotCarriedOut("MoveToTarget", callBack);
    // The type of the first argument picks the overload: a handle walks to a target, a Vec3 walks
    // to a point. The callback and the distance keep the order used here.
    forced->StartMove(target, std::move(callBack), distanceStop);
}

// Jumps are carried out only toward an object, so a request for a bare point ends at once, with
// its callback called.
void CharacterTaskReceiver::JumpToPosition(engine::Vec3, float, TaskCallback callBack) {
    NotCarriedOut("JumpToPosition", callBack);
}

void CharacterTaskReceiver::JumpToTarget(engine::Handle<engine::GameObject> target, float,
                                         TaskCallback callBack) {
    auto* jump = _jump.Get();
    // An empty target is caught here, before the jump takes over the callback. The unnamed float
    // of this request is not used.
    if (!jump || !target) return NotCarriedOut("JumpToTarget without a target", callBack);
    jump->ActivateJump(target, std::move(callBack));
}

void CharacterTaskReceiver::MoveToPath(engine::Handle<engine::SplinePath>, float, TaskCallback callBack) {
    NotCarriedOut("MoveToPath", callBack);
}

// The first callback belongs to the action moment within the clip, the second to its end. Take,
// door, floor and attack clips receive both and report them later; push and jump are answered
// here.
void CharacterTaskReceiver::ActionAnimation(ActionAnimationType actionType,
                                            TaskCallback actionCompleteCallBack,
                                            TaskCallback completeCallBack) {
    auto* clips = _clipPlayer.Get();
    if (!clips)
        return NotCarriedOut("ActionAnimation without a clip player", actionCompleteCallBack,
                             completeCallBack);
    switch (actionType) {
        case ActionAnimationType::take:
            return clips->Take(std::move(actionCompleteCallBack), std::move(completeCallBack));
        case ActionAnimationType::openDoor:
            return clips->OpenDoor(std::move(actionCompleteCallBack), std::move(completeCallBack));
        case ActionAnimationType::takeFromfloo:
            return clips->TakeFromFloo(std::move(actionCompleteCallBack), std::move(completeCallBack));
        case ActionAnimationType::attack:
            return clips->Attack(std::move(actionCompleteCallBack), std::move(completeCallBack));
        case ActionAnimationType::push:
        case ActionAnimationType::jump:
            // The two kinds share one case because they differ only in the clip; the callbacks are
            // then handled alike.
            if (actionType == ActionAnimationType::push) {
                clips->Push();
            } else {
                clips->Jump();
            }
            // These clips report no action moment and no end of their own: the sequence goes on at once.
            if (actionCompleteCallBack) actionCompleteCallBack();
            // Called after the action callback, to keep the order that callers rely on. Both run
            // before ActionAnimation returns, so a caller must have its own state ready before it
            // asks for a push or jump clip.
            if (completeCallBack) completeCallBack();
            return;
    }
    // Reached only by a value that matches no case. Both callbacks are still unmoved at this
    // point, so the sequence goes on without a clip.
    NotCarriedOut(
        "ActionAnimation with actionType " + std::to_string(static_cast<int>(actionType)) + " (out of range)",
        actionCompleteCallBack, completeCallBack);
}

void CharacterTaskReceiver::RotateToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack) {
    auto* forced = _forcedMove.Get();
    if (!forced) return NotCarriedOut("RotateToTarget", callBack);
    forced->StartRotate(target, std::move(callBack));
}

void CharacterTaskReceiver::SwitchCutsceneUI(bool state) {
    auto* overlay = _cutsceneUI.Get();
    // A scene without a cutscene overlay needs no special handling: the request simply has no
    // effect.
    if (!overlay) return;
    if (state) {
        overlay->Activate();
    } else {
        overlay->Deactivate();
    }
}

// Calls the callbacks in the order action, then end, and skips empty ones, so a request with a
// single callback can leave the second out. They run inside this call, which means a follow-up
// request may arrive before the first has returned.
void CharacterTaskReceiver::NotCarriedOut(std::string_view request, const TaskCallback& first,
                                          const TaskCallback& second) const {
    engine::Log::Warning("The player character does not carry out " + std::string(request) +
                         "; it ends at once");
    if (first) first();
    if (second) second();
}

REGISTER_COMPONENT(CharacterTaskReceiver);

}  // namespace game
