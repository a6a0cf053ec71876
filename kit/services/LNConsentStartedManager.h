// A manager that starts once the GDPR module has completed, whatever its
// result: the start of the kit's services that wait for consent.
#pragma once

#include "kit/core/LNModuleParent.h"
#include "kit/services/LNAuthorizationTracking.h"

namespace Lumeno::Consent {

template <class T, class N>
class LNConsentStartedManager : public Core::LNModuleParent<T, N> {
protected:
    void InitializeCallbacks() override {
        _startHandler = LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Subscribe(
            *this, [this](bool) { this->Initialize(); });
    }
    void ClearInitialization() override {
        LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Unsubscribe(_startHandler);
    }

private:
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::Consent
