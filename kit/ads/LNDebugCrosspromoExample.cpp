/*
 * Sends the overlay's two actions through LNCrosspromo, so they take the usual path over the
 * manager's hub to the providers. Closing is requested without checking that a promotion is
 * playing.
 */
#include "kit/ads/LNDebugCrosspromoExample.h"

#include "kit/ads/LNCrosspromo.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

void LNDebugCrosspromoExample::DisplayCrossPromo() {
    Crosspromo::LNCrosspromo::Play();
}

void LNDebugCrosspromoExample::CloseCrossPromo() {
    Crosspromo::LNCrosspromo::Close();
}

REGISTER_COMPONENT(LNDebugCrosspromoExample);
REGISTER_ACTION(LNDebugCrosspromoExample, DisplayCrossPromo);
REGISTER_ACTION(LNDebugCrosspromoExample, CloseCrossPromo);

}  // namespace Lumeno::Debug
