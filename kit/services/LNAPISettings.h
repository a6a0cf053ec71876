// The settings of the HTTP tracking back-end: where the publisher's tracking
// service is. Its API key and token key are in the kit's main settings.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"

namespace Lumeno::Analytics {

class LNAPISettings final : public Core::LNModuleSettingsAbstract<LNAPISettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNAPISettings";

    // Scheme and host, without the path; HTTPS (plain HTTP only on the loopback address).
    std::string TrackingHost = "https://tracking.lumeno.games";

    static void DeclareFields(engine::Fields<LNAPISettings>& f) {
        f.Inherit<Core::LNModuleSettingsAbstract<LNAPISettings>>();
        f("TrackingHost", &LNAPISettings::TrackingHost);
    }
};

}  // namespace Lumeno::Analytics
