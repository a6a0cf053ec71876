// A manager of the ad hubs that starts once the GDPR module has completed,
// whatever its result, and registers its remote defaults on creation.
#pragma once

#include "kit/core/LNModuleParent.h"
#include "kit/services/LNAuthorizationTracking.h"

namespace Lumeno::Ads {

template <class T, class N>
class GdprStartedManager : public Core::LNModuleParent<T, N> {
protected:
    // The remote values the manager owns; none unless it says so.
    virtual void AddRemoteDefaults() {}

    void InitializeCallbacks() override {
        _onGdprInitialized = Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Subscribe(
            *this, [this](bool) { this->Initialize(); });
        AddRemoteDefaults();
    }

    void ClearInitialization() override {
        Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Unsubscribe(_onGdprInitialized);
    }

private:
    engine::Subscription _onGdprInitialized;
};

}  // namespace Lumeno::Ads
