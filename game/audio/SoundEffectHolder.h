// A random clip of its list, played when a scene event calls Play: on the
// high-priority source, or on the ordinary one with its repeat guard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/audio/SoundPlaySettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class SoundEffectHolder final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SoundEffectHolder>& f);

    void Play();

private:
    std::string _description;
    std::vector<std::shared_ptr<const engine::AudioClip>> _audioClips;
    bool _highPrioritySound = false;
    SoundPlaySettings _soundPlaySettings;
};

}  // namespace game
