// The player character as the subject of scripted sequences: each request of
// a pipeline's task goes to the part of the character that carries it out.
// Requests the character cannot carry out are logged and call back at once,
// so that no sequence waits for ever with the player's input off.
#pragma once

#include "game/pipeline/ITaskReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class AnimatedUI;
class CharacterClipPlayer;
class CharacterForcedMove;
class CharacterMove;
class Jump;

class CharacterTaskReceiver final : public engine::Component, public ITaskReceiver {
public:
    static void DeclareFields(engine::Fields<CharacterTaskReceiver>& f);

    void Init(engine::Handle<CharacterMove> move, engine::Handle<game::Jump> jump,
              engine::Handle<CharacterClipPlayer> clipPlayer, engine::Handle<CharacterForcedMove> forcedMove,
              engine::Handle<engine::FloatingJoystick> joystick, engine::Handle<AnimatedUI> cutsceneUI,
              engine::Handle<engine::Rigidbody> body);

    engine::Component& ReceiverComponent() override { return *this; }
    engine::Transform& GetTransform() override { return transform(); }
    engine::Rigidbody* GetBody() override { return _body.Get(); }
    void SwitchInputControl(bool state) override;
    void SetAnimationTrigger(AnimationTriggerType triggetType) override;
    void SetAnimationBool(std::string_view boolName, bool boolValue) override;
    void SetSpeed(float speed) override;
    void MoveToPosition(engine::Vec3 position, float speed, TaskCallback callBack) override;
    void MoveToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack,
                      float distanceStop) override;
    void JumpToPosition(engine::Vec3 position, float speed, TaskCallback callBack) override;
    void JumpToTarget(engine::Handle<engine::GameObject> target, float speed, TaskCallback callBack) override;
    void MoveToPath(engine::Handle<engine::SplinePath> path, float speed, TaskCallback callBack) override;
    void ActionAnimation(ActionAnimationType actionType, TaskCallback actionCompleteCallBack,
                         TaskCallback completeCallBack) override;
    void RotateToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack) override;
    void SwitchCutsceneUI(bool state) override;

private:
    // A request this character has no part for: logged, and both callbacks at once.
    void NotCarriedOut(std::string_view request, const TaskCallback& first,
                       const TaskCallback& second = {}) const;

    bool _isLobby = false;
    engine::Handle<CharacterMove> _move;
    engine::Handle<game::Jump> _jump;
    engine::Handle<CharacterClipPlayer> _clipPlayer;
    engine::Handle<CharacterForcedMove> _forcedMove;
    engine::Handle<engine::FloatingJoystick> _joystick;
    engine::Handle<AnimatedUI> _cutsceneUI;
    engine::Handle<engine::Rigidbody> _body;
    engine::Handle<engine::CharacterController> _controller;
};

}  // namespace game
