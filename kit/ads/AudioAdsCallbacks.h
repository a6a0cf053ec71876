// The audio-ads hub: the game's requests to play or stop an audio ad and the
// provider's reports of its start and completion.
#pragma once

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::AudioAds {

struct SkippableRequest {
    bool useImage = false;
    float skipCountdown = 0.0f;
};

class AudioAdsCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> StopAd;
    engine::Event<SkippableRequest> OnPlaySkippable;
    engine::Event<> OnSkippableStarted;
    engine::Event<> OnSkippableCompleted;
    engine::Event<bool> OnPlayRewarded;
    engine::Event<> OnRewardedStarted;
    engine::Event<> OnRewardedCompleted;

    void Clear() override;
};

}  // namespace Lumeno::AudioAds
