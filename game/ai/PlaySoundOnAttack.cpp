/*
 * Ties a sound to the onStart event of the AttackAIState on the same object. Start makes the
 * subscription, and PlaySound answers each raise until _once ends it.
 */
#include "game/ai/PlaySoundOnAttack.h"

#include "game/ai/AttackAIState.h"
#include "game/audio/SoundService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

void PlaySoundOnAttack::DeclareFields(engine::Fields<PlaySoundOnAttack>& f) {
    f("_audioClipId", &PlaySoundOnAttack::_audioClipId);
    f("_once", &PlaySoundOnAttack::_once);
}

void PlaySoundOnAttack::Start() {
    _attackState = GetComponent<AttackAIState>();
    if (auto* attack = _attackState.Get()) {
        attack->onStart.Subscribe(this, &PlaySoundOnAttack::PlaySound);
    } else {
        // Without an attack state the component stays silent, and this log entry is the only sign.
        engine::Log::Error("PlaySoundOnAttack on '" + gameObject().name() +
                           "' has no AttackAIState on its object");
    }
}

void PlaySoundOnAttack::PlaySound() {
    // The subscription goes before the sound is tried, so with _once the first attack uses it up
    // even when no sound service exists.
    if (auto* attack = _attackState.Get(); attack && _once)
        attack->onStart.Unsubscribe(this, &PlaySoundOnAttack::PlaySound);
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(_audioClipId);
}

REGISTER_COMPONENT(PlaySoundOnAttack);

}  // namespace game::AI
