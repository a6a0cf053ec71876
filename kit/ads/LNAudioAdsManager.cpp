/*
 * Turns requests into events on the manager's hub, where the providers listen; the manager plays
 * nothing itself.
 */
#include "kit/ads/LNAudioAdsManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::AudioAds {

void LNAudioAdsManager::PlayRewarded(bool useImage) {
    Callbacks().OnPlayRewarded.Raise(useImage);
}

void LNAudioAdsManager::PlaySkippable(bool useImage, float skipCountdown) {
    // The event carries a single argument, so both values travel as one SkippableRequest.
    Callbacks().OnPlaySkippable.Raise({useImage, skipCountdown});
}

void LNAudioAdsManager::StopPlayingAd() {
    Callbacks().StopAd.Raise();
}

void LNAudioAdsManager::AddRemoteDefaults() {
    // A default of 0 selects the provider whose ConfigValue is 0.
    RemoteConfig::LNRemoteConfig::AddDefaultValue(RC_AUDIOADS, 0);
}

engine::Color LNAudioAdsManager::LogColor() const {
    return Core::LNDebugSettings::settings().AudioAds;
}

REGISTER_COMPONENT(LNAudioAdsManager);

}  // namespace Lumeno::AudioAds
