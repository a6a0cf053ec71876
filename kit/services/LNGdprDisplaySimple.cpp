#include "kit/services/LNGdprDisplaySimple.h"

#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

namespace {

bool IsOn(const engine::Handle<engine::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

}  // namespace

void LNGdprDisplaySimple::OnAwake() {
    if (confirmChoicesButton) confirmChoicesButton->onClick.Subscribe(*this, [this] { ValidateGDPR(); });
    if (acceptTargetedAdvertising)
        acceptTargetedAdvertising->onValueChanged.Subscribe(*this,
                                                            [this](bool v) { TargetAdvertisingChanged(v); });
    if (acceptAnalytics)
        acceptAnalytics->onValueChanged.Subscribe(*this, [this](bool v) { AnalyticsChanged(v); });
    if (isAboveAgeLimit)
        isAboveAgeLimit->onValueChanged.Subscribe(*this, [this](bool v) { AgeLimitChanged(v); });
    const bool startOn = Flexibility == GDPRFlexibility::Flexible;
    for (const auto* toggle : {&acceptTargetedAdvertising, &acceptAnalytics, &isAboveAgeLimit})
        if (*toggle) (*toggle)->SetIsOn(startOn);
    // A toggle already stored in its start state raises nothing: the record
    // takes what the toggles show, so what is confirmed is what was shown.
    Status().targetedAdvertising = IsOn(acceptTargetedAdvertising);
    Status().analytics = IsOn(acceptAnalytics);
    Status().aboveAgeLimit = IsOn(isAboveAgeLimit);
    HandleFlexibility();
}

void LNGdprDisplaySimple::TargetAdvertisingChanged(bool value) {
    Status().targetedAdvertising = value;
    HandleFlexibility();
}

void LNGdprDisplaySimple::AnalyticsChanged(bool value) {
    Status().analytics = value;
    HandleFlexibility();
}

void LNGdprDisplaySimple::AgeLimitChanged(bool value) {
    Status().aboveAgeLimit = value;
    HandleFlexibility();
}

bool LNGdprDisplaySimple::AllTogglesOn() const {
    return IsOn(acceptTargetedAdvertising) && IsOn(acceptAnalytics) && IsOn(isAboveAgeLimit);
}

void LNGdprDisplaySimple::HandleFlexibility() {
    bool blocked = false;
    switch (Flexibility) {
        case GDPRFlexibility::Flexible:
            break;
        case GDPRFlexibility::ForceAccepting:
            blocked = !AllTogglesOn();
            break;
        default:
            return;
    }
    if (confirmChoicesButton) confirmChoicesButton->SetInteractable(!blocked);
    OnConfirmBlocked(blocked);
}

REGISTER_COMPONENT(LNGdprDisplaySimple);

}  // namespace Lumeno::Consent
