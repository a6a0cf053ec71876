/*
 * Extends the base clearing to the hub's own play, close and completion events.
 */
#include "kit/ads/CrosspromoCallbacks.h"

namespace Lumeno::Crosspromo {

void CrosspromoCallbacks::Clear() {
    ModuleCallbacks::Clear();
    OnPlay.Clear();
    OnClose.Clear();
    OnCompleted.Clear();
}

}  // namespace Lumeno::Crosspromo
