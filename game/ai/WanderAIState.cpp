/*
 * Times a fixed pause and then asks the brain for IdleAIState.
 */
#include "game/ai/WanderAIState.h"

#include "game/ai/AIBrain.h"
#include "game/ai/IdleAIState.h"
#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

void WanderAIState::Enter() {
    AIStateBase::Enter();
    StartRoutine(WaitCO());
}

void WanderAIState::Exit() {
    AIStateBase::Exit();
    // Drops the pending wait, so a pause cut short cannot pull the enemy back to idle later.
    StopAllRoutines();
}

engine::Routine WanderAIState::WaitCO() {
    co_await engine::WaitSeconds(kWanderSeconds);
    if (AIBrain* brain = Brain()) brain->ChangeState<IdleAIState>();
}

REGISTER_COMPONENT(WanderAIState);

}  // namespace game::AI
