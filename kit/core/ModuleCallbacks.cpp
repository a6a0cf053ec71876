/*
 * Empties the two base events, as LNModuleTemplate needs when it clears a module.
 */
#include "kit/core/ModuleCallbacks.h"

namespace Lumeno::Core {

void ModuleCallbacks::Clear() {
    Initialization.Clear();
    OnInitialized.Clear();
}

}  // namespace Lumeno::Core
