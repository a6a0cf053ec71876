/*
 * Turns four debug actions into audio-ad requests, one for each pairing of ad kind and image. The
 * skippable ones pass the panel's own countdown of 3 in place of LNAudioAds' default of 5. The
 * panel subscribes to nothing, so it does not learn whether an ad was played.
 */
#include "kit/ads/LNAudioAdsExample.h"

#include "kit/ads/LNAudioAds.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

using AudioAds::LNAudioAds;

void LNAudioAdsExample::PlayRewardedAudioWithImage() {
    LNAudioAds::PlayRewardedAd(true);
}

void LNAudioAdsExample::PlayRewardedAudioWithoutImage() {
    LNAudioAds::PlayRewardedAd(false);
}

void LNAudioAdsExample::PlaySkippableAudioWithImage() {
    LNAudioAds::PlaySkippableAd(true, SKIP_COUNTDOWN);
}

void LNAudioAdsExample::PlaySkippableAudioWithoutImage() {
    LNAudioAds::PlaySkippableAd(false, SKIP_COUNTDOWN);
}

REGISTER_COMPONENT(LNAudioAdsExample);
REGISTER_ACTION(LNAudioAdsExample, PlayRewardedAudioWithImage);
REGISTER_ACTION(LNAudioAdsExample, PlayRewardedAudioWithoutImage);
REGISTER_ACTION(LNAudioAdsExample, PlaySkippableAudioWithImage);
REGISTER_ACTION(LNAudioAdsExample, PlaySkippableAudioWithoutImage);

}  // namespace Lumeno::Debug
