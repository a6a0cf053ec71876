/*
 * Passes a random clip of its list to the sound service as music, either on request or from Start
 * when the settings ask for it.
 */
#include "game/audio/SoundMusicHolder.h"

#include "game/audio/SoundService.h"
#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void SoundMusicHolder::DeclareFields(engine::Fields<SoundMusicHolder>& f) {
    f("_audioClips", &SoundMusicHolder::_audioClips);
    f("_soundPlaySettings", &SoundMusicHolder::_soundPlaySettings);
}

void SoundMusicHolder::Start() {
    if (_soundPlaySettings.AutoStart()) Play();
}

void SoundMusicHolder::Play() {
    const auto* clip = ExtensionMethods::RandomItem(_audioClips);
    SoundService* sound = SoundService::Instance();
    // The clip replaces what the music source held, and the settings' volume is multiplied by the
    // music master.
    if (clip && sound) sound->PlayMusic(*clip, _soundPlaySettings);
}

REGISTER_COMPONENT(SoundMusicHolder);
REGISTER_ACTION(SoundMusicHolder, Play);

}  // namespace game
