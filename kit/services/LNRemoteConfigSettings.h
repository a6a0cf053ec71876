// The remote-configuration settings: the defaults authored for this game.
#pragma once

#include <string_view>
#include <vector>

#include "kit/core/LNModuleSettingsAbstract.h"
#include "kit/services/LNRemoteConfigValue.h"

namespace Lumeno::RemoteConfig {

class LNRemoteConfigSettings final : public Core::LNModuleSettingsAbstract<LNRemoteConfigSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNRemoteConfigSettings";

    // Authoring data of the editor; not read at run time.
    std::vector<LNRemoteConfigValue> _defaultValues;
    // Added to the values when the root starts; they replace registered defaults of the same name.
    std::vector<LNRemoteConfigValue> CustomDefaultValues;

    static void DeclareFields(engine::Fields<LNRemoteConfigSettings>& f);
};

}  // namespace Lumeno::RemoteConfig
