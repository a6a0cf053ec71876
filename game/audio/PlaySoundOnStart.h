// Plays a sound a set time after its object starts: an ordinary effect, or,
// with _needStop, a unique effect stopped after _duration (and when the
// component is switched off).
#pragma once

#include "game/audio/SoundId.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class PlaySoundOnStart final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<PlaySoundOnStart>& f);

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine PlayCO();

    SoundId _audioClipId = SoundId::ButtonUniversal;
    float _delay = 0.0f;
    bool _loop = false;
    bool _needStop = false;
    float _duration = 0.0f;
};

}  // namespace game
