/*
 * Hides a consent window until it is shown, and reports its consent record when it is validated.
 */
#include "kit/services/LNGDPRDisplayAbstract.h"

#include "kit/services/LNAuthorizationTracking.h"
#include "platform/engine/GameObject.h"

namespace Lumeno::Consent {

void LNGDPRDisplayAbstract::Awake() {
    gameObject().SetActive(false);
    // Set before OnAwake, so that a derived window can already use the record there.
    _status = &LNAuthorizationTracking::GdprStatus();
    OnAwake();
}

void LNGDPRDisplayAbstract::ShowGDPR() {
    gameObject().SetActive(true);
}

void LNGDPRDisplayAbstract::ValidateGDPR() {
    gameObject().SetActive(false);
    if (_validate.HasSubscribers()) _validate.Raise(*_status);
}

}  // namespace Lumeno::Consent
