// One entry of the sound service's table: the clip and loudness of a sound id.
#pragma once

#include <memory>

#include "game/audio/SoundId.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Fields.h"

namespace game {

struct AudioClipPreset {
    SoundId audioClipId = SoundId::ButtonUniversal;
    std::shared_ptr<const engine::AudioClip> Clip;
    float Volume = 1.0f;

    static void DeclareFields(engine::Fields<AudioClipPreset>& f) {
        f("audioClipId", &AudioClipPreset::audioClipId);
        f("Clip", &AudioClipPreset::Clip);
        f("Volume", &AudioClipPreset::Volume).Min(0);
    }
};

}  // namespace game
