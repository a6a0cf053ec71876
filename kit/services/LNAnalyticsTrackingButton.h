// The analytics consent toggle: shows the consent record's analytics flag and
// changes it. The back-ends read the flag at each event, so switching it off
// stops what they send.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Toggle.h"

namespace Lumeno::Analytics {

class LNAnalyticsTrackingButton final : public engine::Component {
public:
    engine::Handle<engine::Toggle> enableAnalyticsToggle;

    void UpdateAnalyticsConsent(bool value);
    void Awake() override;

    static void DeclareFields(engine::Fields<LNAnalyticsTrackingButton>& f) {
        f("enableAnalyticsToggle", &LNAnalyticsTrackingButton::enableAnalyticsToggle);
    }
};

}  // namespace Lumeno::Analytics
