/*
 * Maps the asset's field names to members, adding three entries to the version that the settings
 * base declares.
 */
#include "kit/core/LNMainSettings.h"

namespace Lumeno::Core {

void LNMainSettings::DeclareFields(engine::Fields<LNMainSettings>& f) {
    f.Inherit<LNModuleSettingsAbstract<LNMainSettings>>();
    f("GameName", &LNMainSettings::GameName);
    f("ApiKey", &LNMainSettings::ApiKey);
    f("TokenKey", &LNMainSettings::TokenKey);
}

}  // namespace Lumeno::Core
