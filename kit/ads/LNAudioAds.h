// The static entry of audio ads: requests go to the audio-ads manager's hub.
#pragma once

#include "kit/ads/AudioAdsCallbacks.h"

namespace Lumeno::AudioAds {

class LNAudioAds {
public:
    static constexpr float DEFAULT_SKIP_COUNTDOWN = 5.0f;

    static void PlayRewardedAd(bool useImage);
    static void PlaySkippableAd(bool useImage, float skipCountdown = DEFAULT_SKIP_COUNTDOWN);
    static void StopAd();
    static AudioAdsCallbacks& Callbacks();
};

}  // namespace Lumeno::AudioAds
