// Ducks the game's other audio while an audio ad plays: the mixer moves to the
// ad snapshot when an ad starts and back to the normal one when it completes.
#pragma once

#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace Lumeno::AudioAds {

class LNAudioMixerHandler final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<LNAudioMixerHandler>& f);

    void Awake() override;

private:
    void OnAdStarted();
    void OnAdCompleted();

    bool muteOtherInGameAudio = true;
    float transitionTime = 0.25f;
    engine::AudioMixerSnapshot normalMixerSnapshot;
    engine::AudioMixerSnapshot adPlayingSnapshot;
};

}  // namespace Lumeno::AudioAds
