// Plays a sound each time the attack state of its object starts (the enemy
// has spotted its target and sets off after it), or only the first time.
#pragma once

#include "game/audio/SoundId.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"

namespace game::AI {

class AttackAIState;

class PlaySoundOnAttack final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<PlaySoundOnAttack>& f);

    void Start() override;
    void PlaySound();

private:
    SoundId _audioClipId = SoundId::ButtonUniversal;
    bool _once = false;
    engine::Handle<AttackAIState> _attackState;
};

}  // namespace game::AI
