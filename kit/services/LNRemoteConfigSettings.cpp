/*
 * Registers the inherited module fields first, then binds both lists of authored defaults to the
 * names their data uses.
 */
#include "kit/services/LNRemoteConfigSettings.h"

namespace Lumeno::RemoteConfig {

void LNRemoteConfigSettings::DeclareFields(engine::Fields<LNRemoteConfigSettings>& f) {
    f.Inherit<Core::LNModuleSettingsAbstract<LNRemoteConfigSettings>>();
    f("_defaultValues", &LNRemoteConfigSettings::_defaultValues);
    f("CustomDefaultValues", &LNRemoteConfigSettings::CustomDefaultValues);
}

}  // namespace Lumeno::RemoteConfig
