// The player's push of a prop. Touching a pushable takes the joystick's
// movement off: the character walks to the prop's nearest grab point, turns
// to the push direction and grabs the prop (this component's transform is the
// grip that carries it). The joystick then moves the pair forward while it
// points within 30 degrees of the facing, until the prop has gone its
// distance; then the character lets go and movement comes back. One push at a
// time: a prop touched during a push is ignored. A push ends at death, with
// the prop let go and movement left off.
#pragma once

#include "platform/animation/ClipPlay.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class CharacterMove;
class Health;
class PushedObject;

class CharacterPush final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CharacterPush>& f);

    void Init(engine::Handle<CharacterMove> move, engine::Handle<engine::FloatingJoystick> joystick,
              engine::Handle<engine::ClipPlayer> clipPlayer, engine::Handle<Health> health);
    void SetTarget(PushedObject& pushedObject);

    bool IsPushing() const { return _pushing; }

private:
    engine::Routine PushCO(engine::Handle<PushedObject> target);
    // Turns and walks `_parent` to the grab point.
    void StartApproach(engine::Vec3 grabPoint);
    bool Arrived(engine::Vec3 grabPoint) const;
    void PushStep(engine::ClipPlay& pushClip);
    // Movement back on after the push.
    void LetGo();
    // The prop back under its own parent.
    void ReleaseProp();
    void StopAtDeath();
    void HideJoystick();
    engine::ClipPlay Play(const engine::ClipTransition& clip);

    engine::Handle<engine::GameObject> _parent;
    engine::ClipTransition _pushStart;
    engine::ClipTransition _push;
    engine::ClipTransition _move;
    engine::ClipTransition _idle;
    float _speedMove = 100.0f;
    float _speedPush = 100.0f;
    float _durationFinalRotate = 0.3f;
    float _distanceStop = 0.1f;

    engine::Handle<CharacterMove> _characterMove;
    engine::Handle<engine::FloatingJoystick> _joystick;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::Handle<engine::Rigidbody> _body;
    bool _pushing = false;
    bool _approachOver = false;
    engine::Tween _approachTurn;
    engine::Tween _approachWalk;
    engine::RoutineHandle _routine;
    // The pushed prop's own parent while the grip carries it.
    engine::Handle<engine::GameObject> _carried;
    engine::Handle<engine::GameObject> _carriedParent;
};

}  // namespace game
