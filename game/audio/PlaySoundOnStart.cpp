/*
 * Runs one delayed sound from Start. _loop and _duration count only with _needStop; an ordinary
 * effect is started and left alone.
 */
#include "game/audio/PlaySoundOnStart.h"

#include "game/audio/SoundService.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void PlaySoundOnStart::DeclareFields(engine::Fields<PlaySoundOnStart>& f) {
    f("_audioClipId", &PlaySoundOnStart::_audioClipId);
    f("_delay", &PlaySoundOnStart::_delay).Min(0).Unit("s");
    f("_loop", &PlaySoundOnStart::_loop);
    f("_needStop", &PlaySoundOnStart::_needStop);
    f("_duration", &PlaySoundOnStart::_duration).Min(0).Unit("s");
}

void PlaySoundOnStart::Start() {
    if (SoundService::Instance()) StartRoutine(PlayCO());
}

engine::Routine PlaySoundOnStart::PlayCO() {
    co_await engine::WaitSeconds(_delay);
    // Fetched again after each wait, since the service may have gone in the meantime.
    SoundService* sound = SoundService::Instance();
    if (!sound) co_return;
    if (!_needStop) {
        sound->PlayEffect(_audioClipId);
        co_return;
    }
    sound->PlayUniqueEffect(_audioClipId, _loop, 1.0f);
    // Counted from the start of the sound: a _delay of 2 and a _duration of 5 stop it about 7 s
    // after Start.
    co_await engine::WaitSeconds(_duration);
    if (SoundService* still = SoundService::Instance()) still->StopUniqueEffect(_audioClipId);
}

void PlaySoundOnStart::OnDisable() {
    // An ordinary effect plays on after the component is switched off.
    if (!_needStop) return;
    if (SoundService* sound = SoundService::Instance()) sound->StopUniqueEffect(_audioClipId);
}

REGISTER_COMPONENT(PlaySoundOnStart);

}  // namespace game
