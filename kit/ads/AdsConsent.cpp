/*
 * Forwards both consent questions to the authorization tracking module and keeps no consent state
 * of its own.
 */
#include "kit/ads/AdsConsent.h"

#include "kit/services/LNAuthorizationTracking.h"

namespace Lumeno::Mediation {

Core::ModuleCallbacks& AdsConsent::Callbacks() {
    return Consent::LNAuthorizationTracking::GDPRCallbacks();
}

bool AdsConsent::HasFullConsent() {
    return Consent::LNAuthorizationTracking::HasFullConsent();
}

}  // namespace Lumeno::Mediation
