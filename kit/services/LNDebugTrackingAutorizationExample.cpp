/*
 * Offers the overlay two button actions, which pass through LNAuthorizationTracking to the ATT and
 * GDPR managers.
 */
#include "kit/services/LNDebugTrackingAutorizationExample.h"

#include "kit/services/LNAuthorizationTracking.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

// Asks for the ATT step alone; the GDPR window is not requested first.
void LNDebugTrackingAutorizationExample::ShowATT() {
    Consent::LNAuthorizationTracking::ShowATT();
}

void LNDebugTrackingAutorizationExample::ShowGDPR() {
    Consent::LNAuthorizationTracking::ShowGDPR();
}

REGISTER_COMPONENT(LNDebugTrackingAutorizationExample);
REGISTER_ACTION(LNDebugTrackingAutorizationExample, ShowATT);
REGISTER_ACTION(LNDebugTrackingAutorizationExample, ShowGDPR);

}  // namespace Lumeno::Debug
