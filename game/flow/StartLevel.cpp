/*
 * Registers the marker component, which has no fields or behaviour of its own.
 */
#include "game/flow/StartLevel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(StartLevel);

}  // namespace game
