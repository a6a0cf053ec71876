/*
 * Runs the base clearing and then empties each audio-ads event; an event added to the hub needs
 * its own line here.
 */
#include "kit/ads/AudioAdsCallbacks.h"

namespace Lumeno::AudioAds {

void AudioAdsCallbacks::Clear() {
    ModuleCallbacks::Clear();
    StopAd.Clear();
    OnPlaySkippable.Clear();
    OnSkippableStarted.Clear();
    OnSkippableCompleted.Clear();
    OnPlayRewarded.Clear();
    OnRewardedStarted.Clear();
    OnRewardedCompleted.Clear();
}

}  // namespace Lumeno::AudioAds
