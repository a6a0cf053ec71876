// The audio-ads manager: starts its providers once the GDPR module has
// completed, whatever its result, and carries the game's requests to them.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/AudioAdsCallbacks.h"
#include "kit/ads/GdprStartedManager.h"

namespace Lumeno::AudioAds {

class LNAudioAdsManager final : public Ads::GdprStartedManager<LNAudioAdsManager, AudioAdsCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "AudioAds";
    static constexpr std::string_view RC_ENABLED = "AudioAdsEnabled";
    // Which provider runs: the one whose ConfigValue it equals.
    static constexpr std::string_view RC_AUDIOADS = "AudioAds";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

    void PlayRewarded(bool useImage);
    void PlaySkippable(bool useImage, float skipCountdown);
    void StopPlayingAd();

protected:
    void AddRemoteDefaults() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::AudioAds
