/*
 * Plays the death clip after the base entry, so onStart listeners run first.
 */
#include "game/ai/DeathAIState.h"

#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

void DeathAIState::Enter() {
    AIStateBase::Enter();
    PlayClip(_animationDeath);
}

REGISTER_COMPONENT(DeathAIState);

}  // namespace game::AI
