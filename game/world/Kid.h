// The child figure, deadly to touch: it stands in the first pose of its walk,
// then walks straight ahead at a random clip speed for a set distance, pauses
// and freezes, or is removed. The scene's Game calls Init once for every active
// one, before the player's.
#pragma once

#include "game/ai/IEnemy.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class Kid final : public engine::Component, public AI::IEnemy {
public:
    static void DeclareFields(engine::Fields<Kid>& f);

    // Without a walking clip (or a clip player to play it) it says so and walks without one.
    void Init();

private:
    engine::Routine MoveCO();

    float _distanceMove = 1.0f;
    float _speed = 1.0f;
    float _delayMove = 1.0f;
    float _delayEnd = 1.0f;
    bool _destroyInEnd = false;
    engine::ClipTransition _move;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipPlay _moveState;
};

}  // namespace game
