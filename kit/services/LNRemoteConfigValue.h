// One default value authored in the remote-configuration settings.
#pragma once

#include <string>

#include "platform/engine/Fields.h"

namespace Lumeno::RemoteConfig {

struct LNRemoteConfigValue {
    std::string name;
    std::string value;

    static void DeclareFields(engine::Fields<LNRemoteConfigValue>& f) {
        f("name", &LNRemoteConfigValue::name);
        f("value", &LNRemoteConfigValue::value);
    }
};

}  // namespace Lumeno::RemoteConfig
