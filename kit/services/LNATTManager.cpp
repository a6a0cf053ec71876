/*
 * Places the permission step after the pre-prompt by listening to its OnInitialized, and passes
 * show requests on to the hub's Show subscribers.
 */
#include "kit/services/LNATTManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNATTPrePopupManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

void LNATTManager::ShowATT() {
    if (Callbacks().Show.HasSubscribers()) Callbacks().Show.Raise();
}

void LNATTManager::InitializeCallbacks() {
    InitWithoutTimer();
    // The result is ignored: a pre-prompt that ends with false must still let this manager start.
    _startHandler = LNATTPrePopupManager::Instance().Callbacks().OnInitialized.Subscribe(
        *this, [this](bool) { Initialize(); });
}

void LNATTManager::ClearInitialization() {
    LNATTPrePopupManager::Instance().Callbacks().OnInitialized.Unsubscribe(_startHandler);
}

engine::Color LNATTManager::LogColor() const {
    return Core::LNDebugSettings::settings().TrackingAuthorization;
}

REGISTER_COMPONENT(LNATTManager);

}  // namespace Lumeno::Consent
