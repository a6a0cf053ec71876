/*
 * Runs a timed wait that ends by asking the brain for another state. Enter starts the WaitCO loop,
 * each round of which ends in HandOver; subclasses replace that step and keep the waiting.
 */
#include "game/ai/IdleAIState.h"

#include "game/ai/AIBrain.h"
#include "game/ai/PatrolAIState.h"
#include "game/ai/WanderAIState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"

namespace game::AI {

void IdleAIState::DeclareFields(engine::Fields<IdleAIState>& f) {
    f("_durationIdle", &IdleAIState::_durationIdle).Unit("s");
    f("_animationsIdle", &IdleAIState::_animationsIdle);
}

void IdleAIState::Enter() {
    AIStateBase::Enter();
    StartRoutine(WaitCO());
    PlayRandomClip(_animationsIdle);
}

void IdleAIState::Exit() {
    AIStateBase::Exit();
    // Without this, a wait cut short by another state would still run out and change the state
    // later.
    StopAllRoutines();
}

engine::Routine IdleAIState::WaitCO() {
    while (true) {
        // A new time is drawn each round: with x = 2 and y = 5, one round may last 2.4 s and the
        // next 4.8 s.
        co_await engine::WaitSeconds(engine::Random::Range(_durationIdle.x, _durationIdle.y));
        if (HandOver()) co_return;
    }
}

bool IdleAIState::HandOver() {
    AIBrain* brain = Brain();
    if (!brain) return false;
    // The patrol is asked for first, so it wins when the brain holds both states.
    if (brain->HasState<PatrolAIState>()) {
        brain->ChangeState<PatrolAIState>();
        return true;
    }
    if (brain->HasState<WanderAIState>()) {
        brain->ChangeState<WanderAIState>();
        return true;
    }
    return false;
}

REGISTER_COMPONENT(IdleAIState);

}  // namespace game::AI
