// The log switch and the colour of each module kind's log lines.
#pragma once

#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"
#include "platform/engine/Math.h"

namespace Lumeno::Core {

class LNDebugSettings final : public LNModuleSettingsAbstract<LNDebugSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/Debug/LNDebugSettings";
    static constexpr engine::Color DEFAULT_COLOR = engine::Color::White();

    // When false no module writes any log line.
    bool logEnabled = true;
    // The default of remote configuration's "DebugMode": 1 shows the debug overlay in this run.
    int debugMode = 0;

    engine::Color Analytics = DEFAULT_COLOR;
    engine::Color API = DEFAULT_COLOR;
    engine::Color GameAnalytics = DEFAULT_COLOR;
    engine::Color Firebase = DEFAULT_COLOR;
    engine::Color Flurry = DEFAULT_COLOR;
    engine::Color TrackingAuthorization = DEFAULT_COLOR;
    engine::Color ATT = DEFAULT_COLOR;
    engine::Color GDPR = DEFAULT_COLOR;
    engine::Color Mediation = DEFAULT_COLOR;
    engine::Color ApplovinMax = DEFAULT_COLOR;
    engine::Color Amazon = DEFAULT_COLOR;
    engine::Color InGameAds = DEFAULT_COLOR;
    engine::Color Adverty = DEFAULT_COLOR;
    engine::Color Gadsme = DEFAULT_COLOR;
    engine::Color Anzu = DEFAULT_COLOR;
    engine::Color AudioAds = DEFAULT_COLOR;
    engine::Color AudioMob = DEFAULT_COLOR;
    engine::Color Odeeo = DEFAULT_COLOR;
    engine::Color CrossPromo = DEFAULT_COLOR;
    engine::Color HWCrossPromo = DEFAULT_COLOR;
    engine::Color MMP = DEFAULT_COLOR;
    engine::Color Adjust = DEFAULT_COLOR;
    engine::Color Notifications = DEFAULT_COLOR;
    engine::Color SystemNotifications = DEFAULT_COLOR;
    engine::Color RemoteConfig = DEFAULT_COLOR;
    engine::Color HollowtideRemoteConfig = DEFAULT_COLOR;

    static void DeclareFields(engine::Fields<LNDebugSettings>& f);
};

}  // namespace Lumeno::Core
