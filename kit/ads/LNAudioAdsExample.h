// The audio-ads panel of the debug overlay: asks for each kind of audio ad.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNAudioAdsExample final : public engine::Component {
public:
    static constexpr float SKIP_COUNTDOWN = 3.0f;

    void PlayRewardedAudioWithImage();
    void PlayRewardedAudioWithoutImage();
    void PlaySkippableAudioWithImage();
    void PlaySkippableAudioWithoutImage();
};

}  // namespace Lumeno::Debug
