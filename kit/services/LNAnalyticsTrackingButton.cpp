/*
 * Ties a toggle to the analytics flag of the shared consent record. The flag sets the toggle once
 * at wake-up, and later changes of the toggle are written back to the flag.
 */
#include "kit/services/LNAnalyticsTrackingButton.h"

#include "kit/core/ValueText.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace Lumeno::Analytics {

void LNAnalyticsTrackingButton::Awake() {
    if (!enableAnalyticsToggle) return;
    // Set silently, and before subscribing, so that showing the stored choice is not taken for a
    // new one.
    enableAnalyticsToggle->SetIsOnWithoutNotify(Consent::LNAuthorizationTracking::GdprStatus().analytics);
    enableAnalyticsToggle->onValueChanged.Subscribe(*this,
                                                    [this](bool value) { UpdateAnalyticsConsent(value); });
}

void LNAnalyticsTrackingButton::UpdateAnalyticsConsent(bool value) {
    engine::Log::Info("[Lumeno] Analytics consent: " + Core::BoolText(value));
    Consent::LNAuthorizationTracking::GdprStatus().analytics = value;
}

REGISTER_COMPONENT(LNAnalyticsTrackingButton);

}  // namespace Lumeno::Analytics
