// Random music of its list, started by Play or, with the settings' auto start,
// at its first frame.
#pragma once

#include <memory>
#include <vector>

#include "game/audio/SoundPlaySettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class SoundMusicHolder final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SoundMusicHolder>& f);

    void Start() override;
    void Play();

private:
    std::vector<std::shared_ptr<const engine::AudioClip>> _audioClips;
    SoundPlaySettings _soundPlaySettings;
};

}  // namespace game
