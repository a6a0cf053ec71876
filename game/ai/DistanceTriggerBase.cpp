/*
 * Refuses to start; the false result passes through FindEnemyAIState::Init and makes AIBrain::Init
 * fail.
 */
#include "game/ai/DistanceTriggerBase.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

bool DistanceTriggerBase::Init() {
    engine::Log::Error("DistanceTriggerBase on '" + gameObject().name() +
                       "': finding by distance is not built");
    return false;
}

REGISTER_COMPONENT(DistanceTriggerBase);

}  // namespace game::AI
