/*
 * Offers the overlay a button action that empties the debug console's text.
 */
#include "kit/services/LNDebugDefaultExample.h"

#include "kit/services/LNDebugConsole.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

void LNDebugDefaultExample::ClearConsole() {
    // With no console present the action does nothing.
    if (LNDebugConsole* console = LNDebugConsole::Existing()) console->Clear();
}

REGISTER_COMPONENT(LNDebugDefaultExample);
REGISTER_ACTION(LNDebugDefaultExample, ClearConsole);

}  // namespace Lumeno::Debug
