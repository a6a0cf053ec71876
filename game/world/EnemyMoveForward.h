// A figure that kills on touch: after a wait it walks straight ahead for a
// set distance, pauses, and then idles, freezes or is removed. The scene's
// Game calls Init once for every active one, before the player's.
#pragma once

#include "game/ai/IEnemy.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class EnemyMoveForward final : public engine::Component, public AI::IEnemy {
public:
    static void DeclareFields(engine::Fields<EnemyMoveForward>& f);

    void Init();

private:
    engine::Routine MoveCO();

    bool _randomSpeedAnimation = false;
    float _distanceMove = 1.0f;
    float _speed = 1.0f;
    float _delayMove = 1.0f;
    float _delayEnd = 1.0f;
    bool _destroyInEnd = false;
    engine::ClipTransition _idle;
    engine::ClipTransition _move;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipPlay _moveState;
};

}  // namespace game
