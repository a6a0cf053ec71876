// The remote-configuration manager: the table of every tunable of the kit, by
// key, with the defaults the modules register. It has no provider in this
// game, so it completes at its start and every value is a default.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "kit/core/LNModuleParent.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/services/ABTestInfo.h"
#include "kit/services/RemoteValue.h"

namespace Lumeno::RemoteConfig {

class LNRemoteConfigManager final
    : public Core::LNModuleParent<LNRemoteConfigManager, Core::ModuleCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "RemoteConfig";
    static constexpr std::string_view RC_REMOTE_CONFIG_ENABLED = "RemoteConfigEnabled";

    std::map<std::string, RemoteValue, std::less<>> ValuesDictionary;
    // Only a provider sets it.
    std::optional<ABTestInfo> CurrentABTest;

    // A key registered twice keeps its first value, with a warning.
    void AddDefaultValue(std::string_view key, RemoteValue value);
    void AddDefaultValues(std::span<const std::pair<std::string, RemoteValue>> defaults);
    // Replaces the value of a registered key; an unknown key is refused with a warning.
    void OverrideDefaultValue(std::string_view key, RemoteValue value);
    // Null for a key that was never registered.
    const RemoteValue* GetValueByKey(std::string_view key) const;
    // Adds the settings' custom defaults; they replace registered values of the same name.
    void InitializeDefaultValues();

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_REMOTE_CONFIG_ENABLED); }

private:
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::RemoteConfig
