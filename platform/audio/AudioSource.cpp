/*
 * Keeps a source's voices, one for the clip and a list of one-shots, and mirrors them on the audio
 * device. Starting a voice takes an id from the audio system and notes the volume and hold it was
 * started with; SyncVoices compares against these and sends only differences. Advance decides by
 * the clip's length when a voice ends, and the device is never asked. Changes of volume, mute and
 * pause go out at once through Resync, while pitch and loop are read by the next Advance.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

AudioSystem& AudioSource::System() const { return engine().System<AudioSystem>(); }

void AudioSource::Awake() { System().Add(*this); }

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing; one-shots sound on in either case.
    if (clip == _clip) return;
    if (_main) EndVoice(*_main);
    _main.reset();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Resync();
}

void AudioSource::SetPitch(float pitch) { _pitch = std::max(0.0f, pitch); }

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Resync();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource on '") + gameObject().name() + "' is switched off and does not " + what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!_clip) {
        Log::Warning("AudioSource on '" + gameObject().name() + "' has no clip to play");
        return;
    }
    // The old voice has to end first: once _main is overwritten its id is lost, and nothing could
    // stop it on the device.
    if (_main) EndVoice(*_main);
    _main = StartVoice(_clip, 1.0f, false);
}

void AudioSource::Stop() {
    if (_main) EndVoice(*_main);
    _main.reset();
    for (const Voice& v : _oneShots) EndVoice(v);
    _oneShots.clear();
}

void AudioSource::Pause() {
    _paused = true;
    Resync();
}

void AudioSource::UnPause() {
    _paused = false;
    Resync();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject().name() + "' was given no clip for a one-shot");
        return;
    }
    _oneShots.push_back(StartVoice(std::move(clip), std::max(0.0f, volumeScale), true));
}

bool AudioSource::Held() const { return Held(engine().FindSystem<AudioSystem>()); }

bool AudioSource::Held(const AudioSystem* system) const { return _paused || (system && system->paused()); }

// Volume 0.5, scale 1 and a mixer at 0.1 under listener volume 1 give 0.05. The scale has no upper
// limit, so the result can pass 1.
float AudioSource::VolumeOf(const Voice& voice, AudioSystem& system) const {
    if (_mute) return 0.0f;
    return _volume * voice.volumeScale * system.OutputVolume(_output);
}

// The position is the time reached so far: 0 for a fresh voice, later for one that StartVoicesOn
// hands to another device.
VoiceStart AudioSource::StartOf(const Voice& voice) const {
    return {voice.clip, gameObject().name(), VolumeOf(voice, System()), _pitch, voice.time,
            _loop && !voice.oneShot, voice.oneShot, Held()};
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot) {
    Voice voice{System().NextVoice(), std::move(clip), 0.0f, volumeScale, oneShot};
    VoiceStart start = StartOf(voice);
    // Notes what the device is told at the start, so the next SyncVoices does not send it again.
    voice.sentVolume = start.volume;
    voice.sentHeld = start.paused;
    System().device().Start(voice.id, start);
    return voice;
}

void AudioSource::EndVoice(const Voice& voice) {
    if (auto* system = engine().FindSystem<AudioSystem>()) system->device().Stop(voice.id);
}

bool AudioSource::AdvanceVoice(Voice& voice, float dt, bool loops) const {
    voice.time += dt * _pitch;
    const float length = voice.clip->length();
    if (voice.time < length) return true;
    // A clip of no length ends even when looping, as fmod by 0 would give NaN.
    if (!loops || length <= 0.0f) return false;
    // The overshoot is kept: 2.3 seconds into a loop of 2 seconds becomes 0.3.
    voice.time = std::fmod(voice.time, length);
    return true;
}

void AudioSource::Advance(float unscaledDt, const AudioSystem& system) {
    if (Held(&system)) return;
    if (_main && !AdvanceVoice(*_main, unscaledDt, _loop)) {
        EndVoice(*_main);
        _main.reset();
    }
    std::erase_if(_oneShots, [&](Voice& v) {
        if (AdvanceVoice(v, unscaledDt, false)) return false;
        EndVoice(v);
        return true;
    });
}

void AudioSource::Resync() {
    if (!Silent()) SyncVoices(System());
}

void AudioSource::SyncVoices(AudioSystem& system) {
    const bool held = Held(&system);
    auto sync = [&](Voice& v) {
        float volume = VolumeOf(v, system);
        if (volume != v.sentVolume) system.device().SetVolume(v.id, volume);
        if (held != v.sentHeld) system.device().SetPaused(v.id, held);
        v.sentVolume = volume;
        v.sentHeld = held;
    };
    if (_main) sync(*_main);
    for (Voice& v : _oneShots) sync(v);
}

// The voices keep their ids, so later volume, pause and stop calls find them on the new device.
void AudioSource::StartVoicesOn(AudioDevice& device) const {
    if (_main) device.Start(_main->id, StartOf(*_main));
    for (const Voice& v : _oneShots) device.Start(v.id, StartOf(v));
}

REGISTER_COMPONENT(AudioSource);

}  // namespace engine
