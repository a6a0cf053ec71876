/*
 * Counts waiting time in one state and leaves the other known states alone.
 */
#include "game/ai/AIEnemy.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace game::AI {

void AIEnemy::DeclareFields(engine::Fields<AIEnemy>& f) {
    f("_aiState", &AIEnemy::_aiState);
    f("maxTimeState", &AIEnemy::maxTimeState);
    f("timeState", &AIEnemy::timeState);
}

void AIEnemy::Update() {
    switch (_aiState) {
        case AIEnemyState::Wait:
            timeState += engine::Time::deltaTime();
            return;
        case AIEnemyState::Idle:
        case AIEnemyState::Wander:
        case AIEnemyState::Attack:
        case AIEnemyState::Death:
            return;
    }
    // Reached when no case matched: a value of 7, for example, lies outside 0 to 4 and falls past
    // the switch. The flag keeps Update from logging the same error every frame.
    if (_unknownStateLogged) return;
    _unknownStateLogged = true;
    engine::Log::Error("AIEnemy on '" + gameObject().name() + "' has an unknown state " +
                       std::to_string(static_cast<int>(_aiState)));
}

REGISTER_COMPONENT(AIEnemy);

}  // namespace game::AI
