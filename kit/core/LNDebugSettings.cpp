/*
 * Binds the members of the debug settings to the names by which the engine's field system knows
 * them. The fields of the shared settings base come first, then the log switch, the debug mode and
 * the colours.
 */
#include "kit/core/LNDebugSettings.h"

namespace Lumeno::Core {

void LNDebugSettings::DeclareFields(engine::Fields<LNDebugSettings>& f) {
    using S = LNDebugSettings;
    f.Inherit<LNModuleSettingsAbstract<S>>();
    f("logEnabled", &S::logEnabled);
    // An on/off value held in an int, hence the limits 0 and 1.
    f("debugMode", &S::debugMode).Min(0).Max(1);
    // Each colour is bound by its own line, under the same spelling as its member; a colour added
    // to the header needs a line here too.
    f("Analytics", &S::Analytics);
    f("API", &S::API);
    f("GameAnalytics", &S::GameAnalytics);
    f("Firebase", &S::Firebase);
    f("Flurry", &S::Flurry);
    f("TrackingAuthorization", &S::TrackingAuthorization);
    f("ATT", &S::ATT);
    f("GDPR", &S::GDPR);
    f("Mediation", &S::Mediation);
    f("ApplovinMax", &S::ApplovinMax);
    f("Amazon", &S::Amazon);
    f("InGameAds", &S::InGameAds);
    f("Adverty", &S::Adverty);
    f("Gadsme", &S::Gadsme);
    f("Anzu", &S::Anzu);
    f("AudioAds", &S::AudioAds);
    f("AudioMob", &S::AudioMob);
    f("Odeeo", &S::Odeeo);
    f("CrossPromo", &S::CrossPromo);
    f("HWCrossPromo", &S::HWCrossPromo);
    f("MMP", &S::MMP);
    f("Adjust", &S::Adjust);
    f("Notifications", &S::Notifications);
    f("SystemNotifications", &S::SystemNotifications);
    f("RemoteConfig", &S::RemoteConfig);
    f("HollowtideRemoteConfig", &S::HollowtideRemoteConfig);
}

}  // namespace Lumeno::Core
