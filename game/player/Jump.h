// The player's scripted jump onto a target: over `_duration` seconds the
// character follows the target along the ground curve, lifted by the height
// curve (and scaled by the scale curve when asked), then lands on it.
#pragma once

#include "game/pipeline/ITaskReceiver.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/motion/AnimationCurve.h"

namespace game {

class Jump final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Jump>& f);

    engine::Event<> onEnd;

    void Init(engine::Handle<engine::ClipPlayer> clipPlayer);
    // A target that goes during the jump ends it where the character is, with the same landing.
    void ActivateJump(engine::Handle<engine::GameObject> target, TaskCallback callBack);
    float Duration() const { return _duration; }

private:
    engine::Routine JumpCO(engine::Handle<engine::GameObject> target, TaskCallback callBack);
    void Land(engine::GameObject* target, const TaskCallback& callBack);

    bool _needScale = false;
    engine::Prefab _effect;
    engine::AnimationCurve _moveAC;
    engine::AnimationCurve _heightAC;
    engine::AnimationCurve _scaleAC;
    engine::ClipTransition _jump;
    engine::ClipTransition _idle;
    float _duration = 1.0f;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::Handle<engine::Rigidbody> _body;
};

}  // namespace game
