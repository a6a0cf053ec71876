// This game's GDPR provider: its consent windows are templates in content.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"
#include "kit/services/LNCustomGDPRAbstract.h"

namespace Lumeno::Consent {

class LNCustomGDPRSettings final : public Core::LNModuleSettingsAbstract<LNCustomGDPRSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNCustomGDPRSettings";
    // Where the location is looked up.
    std::string GeolocationUrl = std::string(Core::GDPRCountries::GEOLOCATION_URL);

    static void DeclareFields(engine::Fields<LNCustomGDPRSettings>& f) {
        // Brings in the fields of the settings base ahead of this class's own.
        f.Inherit<Core::LNModuleSettingsAbstract<LNCustomGDPRSettings>>();
        f("GeolocationUrl", &LNCustomGDPRSettings::GeolocationUrl);
    }
};

// Supplies names, settings and the lookup address; creating the window and storing the answer are
// left to LNCustomGDPRAbstract.
class LNCustomGDPR final : public LNCustomGDPRAbstract<LNCustomGDPR> {
public:
    static constexpr std::string_view MODULE_NAME = "CustomGDPR";
    static constexpr std::string_view RC_ENABLED = "CustomGDPREnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

    static void DeclareFields(engine::Fields<LNCustomGDPR>& f) {
        // gdprWindows is declared in the base template, so its plain address is a pointer to a
        // member of that base. The cast makes it a member pointer of LNCustomGDPR, the class whose
        // fields are declared here.
        f("gdprWindows",
          static_cast<std::vector<engine::Prefab> LNCustomGDPR::*>(&LNCustomGDPR::gdprWindows));
    }

protected:
    // A constant, whatever remote configuration holds. The window is chosen elsewhere, in
    // ShowGDPR, from RC_GDPR_DISPLAY.
    int RemoteConfig() const override { return 0; }
    std::string GeolocationUrl() const override { return LNCustomGDPRSettings::settings().GeolocationUrl; }
    const Core::ILNModuleSettings& Settings() const override { return LNCustomGDPRSettings::settings(); }
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::Consent
