// The consent window with three toggles and a confirm button.
#pragma once

#include "kit/services/LNGDPRDisplayAbstract.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Lumeno::Consent {

class LNGdprDisplaySimple : public LNGDPRDisplayAbstract {
public:
    engine::Handle<engine::Button> confirmChoicesButton;
    engine::Handle<engine::Toggle> acceptTargetedAdvertising;
    engine::Handle<engine::Toggle> acceptAnalytics;
    engine::Handle<engine::Toggle> isAboveAgeLimit;

    void TargetAdvertisingChanged(bool value);
    void AnalyticsChanged(bool value);
    void AgeLimitChanged(bool value);
    void HandleFlexibility();

    template <class T>
    static void DeclareSimpleFields(engine::Fields<T>& f) {
        DeclareBaseFields(f);
        f("confirmChoicesButton",
          static_cast<engine::Handle<engine::Button> T::*>(&LNGdprDisplaySimple::confirmChoicesButton));
        f("acceptTargetedAdvertising",
          static_cast<engine::Handle<engine::Toggle> T::*>(&LNGdprDisplaySimple::acceptTargetedAdvertising));
        f("acceptAnalytics",
          static_cast<engine::Handle<engine::Toggle> T::*>(&LNGdprDisplaySimple::acceptAnalytics));
        f("isAboveAgeLimit",
          static_cast<engine::Handle<engine::Toggle> T::*>(&LNGdprDisplaySimple::isAboveAgeLimit));
    }
    static void DeclareFields(engine::Fields<LNGdprDisplaySimple>& f) { DeclareSimpleFields(f); }

protected:
    void OnAwake() override;
    // Called with whether confirming is blocked, each time the mode is applied.
    virtual void OnConfirmBlocked(bool) {}

private:
    bool AllTogglesOn() const;
};

}  // namespace Lumeno::Consent
