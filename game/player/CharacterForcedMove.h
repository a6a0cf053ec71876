// Scripted walking and turning of the player character, without the joystick:
// walk to a point, walk to a target, turn to face a target. Each request runs
// its own routine and calls its callback once, when the movement has ended;
// requests are neither queued nor cancelled.
#pragma once

#include "game/pipeline/ITaskReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class CharacterClipPlayer;

class CharacterForcedMove final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CharacterForcedMove>& f);

    void Init(engine::Handle<CharacterClipPlayer> clipPlayer, engine::Handle<engine::Rigidbody> body);

    // Walks along the character's own forward direction, steering toward the point.
    void StartMove(engine::Vec3 position, float speed, TaskCallback callBack);
    // Walks straight toward where the target stands now, on the body, until within `distanceStop`.
    void StartMove(engine::Handle<engine::GameObject> target, TaskCallback callBack, float distanceStop);
    void StartRotate(engine::Handle<engine::GameObject> target, TaskCallback callBack);

private:
    engine::Routine WalkToPoint(engine::Vec3 position, float speed, TaskCallback callBack);
    engine::Routine WalkToTarget(engine::Vec3 point, TaskCallback callBack);
    engine::Routine Rotate(engine::Vec3 point, TaskCallback callBack);
    void SetClip(bool moving) const;

    float _distanceStop = 0.1f;
    float _speed = 2.3f;
    float _rotationLerpSpeed = 7.0f;
    float _durationRotate = 0.5f;

    engine::Quat _heading;
    engine::Handle<CharacterClipPlayer> _clipPlayer;
    engine::Handle<engine::Rigidbody> _body;
};

}  // namespace game
