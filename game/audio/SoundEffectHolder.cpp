/*
 * Hands one randomly picked clip and the holder's own settings to the sound service, which is
 * looked up at each call, so the holder keeps no reference to it.
 */
#include "game/audio/SoundEffectHolder.h"

#include "game/audio/SoundService.h"
#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void SoundEffectHolder::DeclareFields(engine::Fields<SoundEffectHolder>& f) {
    f("_description", &SoundEffectHolder::_description);
    f("_audioClips", &SoundEffectHolder::_audioClips);
    f("_highPrioritySound", &SoundEffectHolder::_highPrioritySound);
    f("_soundPlaySettings", &SoundEffectHolder::_soundPlaySettings);
}

void SoundEffectHolder::Play() {
    const auto* clip = ExtensionMethods::RandomItem(_audioClips);
    SoundService* sound = SoundService::Instance();
    // A null pick or an absent service ends the call quietly, with nothing logged or queued for
    // later.
    if (!clip || !sound) return;
    if (_highPrioritySound) {
        sound->PlayEffect(*clip, _soundPlaySettings);
    } else {
        sound->TryPlayEffect(*clip, _soundPlaySettings);
    }
}

REGISTER_COMPONENT(SoundEffectHolder);
REGISTER_ACTION(SoundEffectHolder, Play);

}  // namespace game
