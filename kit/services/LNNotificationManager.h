// The notifications manager: starts once the GDPR module has completed,
// whatever its result, and tells the game when it has.
#pragma once

#include <string>
#include <string_view>

#include "kit/services/LNConsentStartedManager.h"
#include "kit/services/NotificationCallbacks.h"

namespace Lumeno::Notifications {

class LNNotificationManager final
    : public Consent::LNConsentStartedManager<LNNotificationManager, NotificationCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "Notifications";
    static constexpr std::string_view RC_ENABLED = "NotificationsEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::Notifications
