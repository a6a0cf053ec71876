// Static access to the remote-configuration values. The typed reads never
// throw: a value that cannot be read, or a key that was never registered,
// gives the read's failure value with an error log.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "kit/services/ABTestInfo.h"
#include "kit/services/RemoteValue.h"

namespace Lumeno::Core {
class ModuleCallbacks;
}

namespace Lumeno::RemoteConfig {

class LNRemoteConfig {
public:
    // Removed from a value before it is read as a double.
    static constexpr std::string_view DOUBLE_FILLER = " ";
    static constexpr std::string_view TEXT_FALSE_1 = "0", TEXT_FALSE_2 = "no";
    static constexpr std::string_view TEXT_TRUE_1 = "1", TEXT_TRUE_2 = "yes";
    static constexpr int NUMBER_FAILURE = -1;

    // The manager's hub: its OnInitialized tells the modules to re-read their values.
    static Core::ModuleCallbacks& Callbacks();

    static void AddDefaultValue(std::string_view key, RemoteValue value);
    static void AddDefaultValues(std::span<const std::pair<std::string, RemoteValue>> defaults);
    static void OverrideDefaultValue(std::string_view key, RemoteValue value);

    static std::optional<RemoteValue> GetValueByKey(std::string_view key);
    // Empty for an unregistered key.
    static std::string GetStringValue(std::string_view key);
    static int GetIntValue(std::string_view key);
    static double GetDoubleValue(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBooleanValue(std::string_view key);

    static const std::optional<ABTestInfo>& CurrentABTest();
};

}  // namespace Lumeno::RemoteConfig
