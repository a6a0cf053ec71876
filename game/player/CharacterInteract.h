// The player's trigger collider: the exit and other parts of the world know
// the player by it. It switches itself off when the character dies, so a dead
// player touches nothing more.
#pragma once

#include "platform/engine/Engine.h"

namespace game {

class Character;

class CharacterInteract final : public engine::Component {
public:
    void Init(Character& character);
    void Die();
};

}  // namespace game
