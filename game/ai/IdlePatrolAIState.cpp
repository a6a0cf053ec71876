/*
 * Replaces only the last step of the inherited wait: while the brain holds no PatrolPathAIState,
 * HandOver returns false and another wait begins.
 */
#include "game/ai/IdlePatrolAIState.h"

#include "game/ai/AIBrain.h"
#include "game/ai/PatrolPathAIState.h"
#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

bool IdlePatrolAIState::HandOver() {
    AIBrain* brain = Brain();
    if (!brain || !brain->HasState<PatrolPathAIState>()) return false;
    brain->ChangeState<PatrolPathAIState>();
    return true;
}

REGISTER_COMPONENT(IdlePatrolAIState);

}  // namespace game::AI
