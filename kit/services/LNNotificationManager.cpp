#include "kit/services/LNNotificationManager.h"

#include "kit/core/LNDebugSettings.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Notifications {

void LNNotificationManager::InitializeCallbacks() {
    LNConsentStartedManager::InitializeCallbacks();
    Callbacks().OnInitialized.Subscribe(*this, [this](bool) { Callbacks().GetNotifUserOpenAppWith.Raise(); });
}

engine::Color LNNotificationManager::LogColor() const {
    return Core::LNDebugSettings::settings().Notifications;
}

REGISTER_COMPONENT(LNNotificationManager);

}  // namespace Lumeno::Notifications
