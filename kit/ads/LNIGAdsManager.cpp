/*
 * Gives the in-game ads manager its remote default and log colour, and makes the static entry
 * return the manager's own callbacks.
 */
#include "kit/ads/LNIGAdsManager.h"

#include "kit/ads/LNInGameAds.h"
#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::InGameAds {

InGameAdsCallbacks& LNInGameAds::Callbacks() {
    return LNIGAdsManager::Instance().Callbacks();
}

void LNIGAdsManager::AddRemoteDefaults() {
    // With 0 the placement component hides all three objects.
    RemoteConfig::LNRemoteConfig::AddDefaultValue(RC_INGAMEADS, 0);
}

engine::Color LNIGAdsManager::LogColor() const {
    return Core::LNDebugSettings::settings().InGameAds;
}

REGISTER_COMPONENT(LNIGAdsManager);

}  // namespace Lumeno::InGameAds
