// This game's notifications provider: hands the hub's requests to the
// phone's local notification service, which needs no start work.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleChild.h"
#include "kit/core/LNModuleSettingsAbstract.h"
#include "kit/core/ModuleCallbacks.h"

namespace Lumeno::Notifications {

// Adds no fields of its own; the separate type gives this provider its own settings path.
class LNDeviceNotificationsSettings final
    : public Core::LNModuleSettingsAbstract<LNDeviceNotificationsSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNDeviceNotificationsSettings";
    static void DeclareFields(engine::Fields<LNDeviceNotificationsSettings>& f) {
        f.Inherit<Core::LNModuleSettingsAbstract<LNDeviceNotificationsSettings>>();
    }
};

// A child of the notification manager. Its cancel and schedule handlers are attached in
// InitializeCallbacks along with the start handler, so they do not depend on InitializeModule
// having run.
class LNDeviceNotifications final : public Core::LNModuleChild<LNDeviceNotifications, Core::ModuleCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "DeviceNotifications";
    static constexpr std::string_view RC_ENABLED = "DeviceNotificationsEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    Core::ILNModuleParent* Parent() const override;
    const Core::ILNModuleSettings& Settings() const override {
        return LNDeviceNotificationsSettings::settings();
    }
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
    void InitializeCallbacks() override;
    // Reports success at once, within the same call, because there is no result to wait for.
    void InitializeModule() override { InitializationComplete(true); }
    void ClearInitialization() override;

private:
    // Kept so that ClearInitialization can remove exactly these two handlers from the hub's
    // events. The handlers placed with Set need no entry here.
    engine::Subscription _start, _removeAll;
};

}  // namespace Lumeno::Notifications
