/*
 * Switches on the object that a win or lose marker sits on, and registers the marker types as
 * components.
 */
#include "game/ui/LevelMarkers.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void WinUI::Activate() { ExtensionMethods::Activate(&gameObject()); }

void LoseUI::Activate() { ExtensionMethods::Activate(&gameObject()); }

REGISTER_COMPONENT(Curtain);
REGISTER_COMPONENT(GameUI);
REGISTER_COMPONENT(WinUI);
REGISTER_COMPONENT(LoseUI);
REGISTER_COMPONENT(Reload);
REGISTER_COMPONENT(KeyUI);

}  // namespace game
