/*
 * Registers the interactable kinds that add no sequence logic of their own.
 */
#include "game/world/KeptInteractItems.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(Abyss);
REGISTER_COMPONENT(Lattice);
REGISTER_COMPONENT(SimpleInteractItem);
REGISTER_COMPONENT(Item);

}  // namespace game
