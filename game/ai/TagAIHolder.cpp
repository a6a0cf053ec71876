/*
 * Makes TagAIHolder known to the component registry; its behaviour is inline.
 */
#include "game/ai/TagAIHolder.h"

#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

REGISTER_COMPONENT(TagAIHolder);

}  // namespace game::AI
