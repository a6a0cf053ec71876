/*
 * Only the entry is overridden, and no routine starts that could leave the state.
 */
#include "game/ai/WaitAIState.h"

#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

void WaitAIState::Enter() {
    AIStateBase::Enter();
    PlayRandomClip(_animationsIdle);
}

REGISTER_COMPONENT(WaitAIState);

}  // namespace game::AI
