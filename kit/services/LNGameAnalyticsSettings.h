// The settings of the GameAnalytics back-end: the game's keys per platform.
// The secret keys are never logged or shown.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"

namespace Lumeno::Analytics {

// LNGameAnalytics::Init reads the Android pair and trims it. If either key is then empty, it
// reports a failed start and does not initialize the kit.
class LNGameAnalyticsSettings final : public Core::LNModuleSettingsAbstract<LNGameAnalyticsSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNGameAnalyticsSettings";

    std::string gameAnalyticsIosGameKey;
    std::string gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey;
    std::string gameAnalyticsAndroidSecretKey;

    // Declares the base settings' fields first, then binds each key to its text name. A key added
    // to the class needs its own line here to be declared with the others.
    static void DeclareFields(engine::Fields<LNGameAnalyticsSettings>& f) {
        f.Inherit<Core::LNModuleSettingsAbstract<LNGameAnalyticsSettings>>();
        f("gameAnalyticsIosGameKey", &LNGameAnalyticsSettings::gameAnalyticsIosGameKey);
        f("gameAnalyticsIosSecretKey", &LNGameAnalyticsSettings::gameAnalyticsIosSecretKey);
        f("gameAnalyticsAndroidGameKey", &LNGameAnalyticsSettings::gameAnalyticsAndroidGameKey);
        f("gameAnalyticsAndroidSecretKey", &LNGameAnalyticsSettings::gameAnalyticsAndroidSecretKey);
    }
};

}  // namespace Lumeno::Analytics
