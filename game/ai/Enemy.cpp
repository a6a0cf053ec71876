/*
 * Starts the AIBrain found on the same object and returns its result, so a failure in the brain
 * reaches the caller of Init unchanged.
 */
#include "game/ai/Enemy.h"

#include "game/ai/AIBrain.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

bool Enemy::Init() {
    _aiBrain = GetComponent<AIBrain>();
    if (!_aiBrain) {
        engine::Log::Error("Enemy '" + gameObject().name() + "' is left out: it has no AIBrain");
        return false;
    }
    return _aiBrain->Init();
}

void Enemy::Damage(float) {
    isDeath = true;
}

REGISTER_COMPONENT(Enemy);

}  // namespace game::AI
