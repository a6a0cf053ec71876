// The base of a GDPR provider: it starts with the GDPR manager, checks the
// remote provider type and the tracking permission, looks the user's location
// up and opens a consent window where the consent rules apply.
#pragma once

#include <string>

#include "kit/core/GDPRCountries.h"
#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNModuleChild.h"
#include "kit/services/ConsentCallbacks.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNGDPRManager.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/device/Device.h"

namespace Lumeno::Consent {

// Each path through InitializeModule ends in one of two ways: the module completes at once, or a
// window opens and completion waits for GDPRAnswered. A matching type with tracking permitted
// leads to InitWithLocalisation, directly when offline or from the lookup's callback. The
// manager's start and show events both arrive through _links.
template <class T>
class LNGdprAbstract : public Core::LNModuleChild<T, GDPRCallbacks> {
public:
    // Also called when no window is needed, so completing with true does not mean that the user
    // answered; the manager learns that from WindowAnswered.
    void GDPRAnswered() { this->InitializationComplete(true); }

    void Show() {
        ShowGDPR();
        if (this->Callbacks().Show.HasSubscribers()) this->Callbacks().Show.Raise();
    }

    void InitWithLocalisation(Core::UserLocation location) {
        if (location.countryCode.empty()) {
            this->Log("No location is known");
        } else {
            this->Log("Location: country " + location.countryCode + ", region " + location.regionCode);
        }
        LNGDPRManager& manager = LNGDPRManager::Instance();
        // Stored before any branch, so the manager has the location when the window opens or the
        // module completes.
        manager.SetLocation(location);
        // Both conditions are needed: an earlier answer short of full acceptance does not skip the
        // window, and the location then decides whether to ask again.
        if (manager.IsGDPRAlreadyAnswered() && manager.GdprStatus().IsFullyAccepted()) {
            this->Log("Consent was given before: no window");
            GDPRAnswered();
        } else if (Core::GDPRCountries::isGDPRApplied(location)) {
            Show();
        } else {
            this->Log("The consent rules do not apply here: no window");
            GDPRAnswered();
        }
    }

protected:
    // Opens the provider's window. Show does not complete the module, so the provider must call
    // GDPRAnswered once the user has answered.
    virtual void ShowGDPR() = 0;
    // The remote provider type this provider answers to.
    virtual int RemoteConfig() const = 0;
    virtual std::string GeolocationUrl() const { return std::string(Core::GDPRCountries::GEOLOCATION_URL); }

    Core::ILNModuleParent* Parent() const override { return &LNGDPRManager::Instance(); }
    engine::Color LogColor() const override { return Core::LNDebugSettings::settings().GDPR; }

    void InitializeCallbacks() override {
        this->InitWithoutTimer();
        // The second handler lets the manager's ShowGDPR open the window again after the start.
        _links.Subscribe(
            LNGDPRManager::Instance().Callbacks(), *this, [this] { this->Initialize(); }, [this] { Show(); });
    }

    void ClearInitialization() override { _links.Unsubscribe(LNGDPRManager::Instance().Callbacks()); }

    void InitializeModule() override {
        const int type = RemoteConfig::LNRemoteConfig::GetIntValue(LNGDPRManager::RC_GDPR_TYPE);
        bool result = true;
        // With the default type 0, a provider whose own type is 1 skips this block, logs the
        // warning and completes with true, opening no window.
        if (type == RemoteConfig()) {
            if (LNAuthorizationTracking::IsAttCompliant() &&
                engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
                // The lookup would fail the same way: go on at once with an unknown location.
                this->Log("No connection: the location is unknown");
                InitWithLocalisation({});
                return;
            }
            if (LNAuthorizationTracking::IsAttCompliant()) {
                this->Log("Tracking is permitted: the location is looked up");
                Core::GDPRCountries::GetLocalisationCode(
                    GeolocationUrl(),
                    [handle = engine::Handle<T>(static_cast<T*>(this))](Core::UserLocation location) {
                        // The lookup answers through a callback, so the provider is reached by
                        // handle and the location dropped if that gives null.
                        if (T* provider = handle.Get()) provider->InitWithLocalisation(std::move(location));
                    });
                // The module stays incomplete here until the callback carries on.
                return;
            }
            this->Log("Tracking is not permitted: no consent window");
            result = false;
        } else {
            this->LogWarning("The remote provider type " + std::to_string(type) + " is not the type of " +
                             this->ModuleName());
        }
        // A provider that is not used drops its links before completing, so a later show request
        // from the manager does not open its window.
        ClearInitialization();
        this->InitializationComplete(result);
    }

private:
    ProviderLinks<GDPRCallbacks> _links;
};

}  // namespace Lumeno::Consent
