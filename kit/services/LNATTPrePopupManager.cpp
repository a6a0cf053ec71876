/*
 * Starts its manager on remote configuration's OnInitialized; its own OnInitialized is in turn
 * what LNATTManager waits for.
 */
#include "kit/services/LNATTPrePopupManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

void LNATTPrePopupManager::InitializeCallbacks() {
    InitWithoutTimer();
    // A false result starts it too, otherwise the consent steps behind it would wait for the whole
    // run.
    _startHandler = RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Subscribe(
        *this, [this](bool) { Initialize(); });
}

void LNATTPrePopupManager::ClearInitialization() {
    RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Unsubscribe(_startHandler);
}

engine::Color LNATTPrePopupManager::LogColor() const {
    return Core::LNDebugSettings::settings().TrackingAuthorization;
}

REGISTER_COMPONENT(LNATTPrePopupManager);

}  // namespace Lumeno::Consent
