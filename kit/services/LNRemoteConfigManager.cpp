#include "kit/services/LNRemoteConfigManager.h"

#include <set>

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNRemoteConfigSettings.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::RemoteConfig {

void LNRemoteConfigManager::InitializeCallbacks() {
    _startHandler = Core::LumenoSDK::Callbacks().Initialization.Subscribe(*this, [this] { Initialize(); });
}

void LNRemoteConfigManager::ClearInitialization() {
    Core::LumenoSDK::Callbacks().Initialization.Unsubscribe(_startHandler);
}

engine::Color LNRemoteConfigManager::LogColor() const {
    return Core::LNDebugSettings::settings().RemoteConfig;
}

void LNRemoteConfigManager::AddDefaultValue(std::string_view key, RemoteValue value) {
    if (ValuesDictionary.contains(key)) {
        LogWarning("The key '" + std::string(key) + "' is registered already; its first value stays");
        return;
    }
    ValuesDictionary.emplace(std::string(key), std::move(value));
}

void LNRemoteConfigManager::AddDefaultValues(std::span<const std::pair<std::string, RemoteValue>> defaults) {
    for (const auto& [key, value] : defaults) AddDefaultValue(key, value);
}

void LNRemoteConfigManager::OverrideDefaultValue(std::string_view key, RemoteValue value) {
    auto it = ValuesDictionary.find(key);
    if (it == ValuesDictionary.end()) {
        LogWarning("The key '" + std::string(key) + "' is not registered; nothing is overridden");
        return;
    }
    it->second = std::move(value);
}

const RemoteValue* LNRemoteConfigManager::GetValueByKey(std::string_view key) const {
    auto it = ValuesDictionary.find(key);
    return it == ValuesDictionary.end() ? nullptr : &it->second;
}

void LNRemoteConfigManager::InitializeDefaultValues() {
    std::set<std::string, std::less<>> seen;
    for (const LNRemoteConfigValue& custom : LNRemoteConfigSettings::settings().CustomDefaultValues) {
        if (!seen.insert(custom.name).second) {
            LogWarning("The custom default '" + custom.name + "' is given twice; the later value is used");
        }
        if (!ValuesDictionary.insert_or_assign(custom.name, custom.value).second)
            Log("The custom default of '" + custom.name + "' replaces the value registered before");
    }
}

REGISTER_COMPONENT(LNRemoteConfigManager);

}  // namespace Lumeno::RemoteConfig
