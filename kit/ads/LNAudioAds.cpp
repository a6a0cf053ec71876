/*
 * Passes each call to the one audio-ads manager, which raises the matching event on its hub. The
 * requests return nothing; an ad's start and completion are heard through Callbacks.
 */
#include "kit/ads/LNAudioAds.h"

#include "kit/ads/LNAudioAdsManager.h"

namespace Lumeno::AudioAds {

void LNAudioAds::PlayRewardedAd(bool useImage) {
    LNAudioAdsManager::Instance().PlayRewarded(useImage);
}

void LNAudioAds::PlaySkippableAd(bool useImage, float skipCountdown) {
    LNAudioAdsManager::Instance().PlaySkippable(useImage, skipCountdown);
}

void LNAudioAds::StopAd() {
    LNAudioAdsManager::Instance().StopPlayingAd();
}

AudioAdsCallbacks& LNAudioAds::Callbacks() {
    return LNAudioAdsManager::Instance().Callbacks();
}

}  // namespace Lumeno::AudioAds
