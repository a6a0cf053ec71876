/*
 * Makes the empty marker component known to the component registry.
 */
#include "game/world/PushTrigger.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(PushTrigger);

}  // namespace game
