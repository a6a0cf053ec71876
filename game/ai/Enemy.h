// Makes its object a thinking enemy: the scene's Game calls Init once for every
// active enemy, and Init starts the brain of the same object.
#pragma once

#include "game/ai/IEnemy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class AIBrain;

class Enemy final : public engine::Component, public IEnemy {
public:
    // Set by Damage; nothing reads it.
    bool isDeath = false;

    // False, with the reason logged, when the enemy cannot think: it is left out.
    bool Init();
    // Marks the enemy dead; the amount is not used and the brain goes on.
    void Damage(float damage);

private:
    engine::Handle<AIBrain> _aiBrain;
};

}  // namespace game::AI
