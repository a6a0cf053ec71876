// This game's tracking-permission provider: the platform has no prompt, so it
// opens nothing and permits tracking as soon as it starts.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"
#include "kit/services/LNATTAbstract.h"

namespace Lumeno::Consent {

class LNSystemATTSettings final : public Core::LNModuleSettingsAbstract<LNSystemATTSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNSystemATTSettings";
    static void DeclareFields(engine::Fields<LNSystemATTSettings>& f) {
        f.Inherit<Core::LNModuleSettingsAbstract<LNSystemATTSettings>>();
    }
};

class LNSystemATT final : public LNATTAbstract<LNSystemATT> {
public:
    static constexpr std::string_view MODULE_NAME = "SystemATT";
    static constexpr std::string_view RC_ENABLED = "SystemATTEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void ShowATT() override {}
    const Core::ILNModuleSettings& Settings() const override { return LNSystemATTSettings::settings(); }
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::Consent
