// The settings of the Firebase back-end: its version only.
#pragma once

#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"

namespace Lumeno::Analytics {

class LNFirebaseSettings final : public Core::LNModuleSettingsAbstract<LNFirebaseSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNFirebaseSettings";

    static void DeclareFields(engine::Fields<LNFirebaseSettings>& f) {
        f.Inherit<Core::LNModuleSettingsAbstract<LNFirebaseSettings>>();
    }
};

}  // namespace Lumeno::Analytics
