// A sound emitter on an object: its clip (restarted by Play, looping or not)
// and any number of overlapping one-shots. Volume, mute and pause apply to
// all of them; a one-shot sounds at its scale times the source's volume.
//
// Pause holds the whole source until UnPause: what plays stops advancing, and
// what is started meanwhile (Play, one-shots) waits with it. A held clip still
// counts as playing, so nobody takes a paused source for a free one.
//
// Time runs in unscaled time, so sound goes on while the game is frozen.
// Switching the source off stops it; switched off, it plays nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
public:
    static void DeclareFields(Fields<AudioSource>& f) {
        f("clip", &AudioSource::_clip);
        f("volume", &AudioSource::_volume).Min(0).Max(1);
        f("pitch", &AudioSource::_pitch).Min(0);
        f("loop", &AudioSource::_loop);
        f("mute", &AudioSource::_mute);
        f("playOnAwake", &AudioSource::_playOnAwake);
        // The mixer this source sends through; empty for none.
        f("output", &AudioSource::_output);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Another clip stops the one that plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    // Also the rate at which time runs; not below 0.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    const std::string& output() const { return _output; }

    // The clip from its start.
    void Play();
    // The clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const { return _main.has_value(); }
    bool isPaused() const { return _paused; }
    // Seconds into the clip.
    float time() const { return _main ? _main->time : 0.0f; }
    std::size_t oneShotCount() const { return _oneShots.size(); }

    // For the audio system, which passes itself in: moves time on, ends what reached its end,
    // and tells the device what changed.
    void Advance(float unscaledDt, const AudioSystem& system);
    void SyncVoices(AudioSystem& system);
    void StartVoicesOn(AudioDevice& device) const;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        bool oneShot = false;
        float sentVolume = 0.0f;
        bool sentHeld = false;
    };

    AudioSystem& System() const;
    bool CanPlay(const char* what) const;
    bool Held() const;
    bool Held(const AudioSystem* system) const;
    bool Silent() const { return !_main && _oneShots.empty(); }
    // After a change of volume, mute or pause: tells the device, unless no voice is playing.
    void Resync();
    float VolumeOf(const Voice& voice, AudioSystem& system) const;
    VoiceStart StartOf(const Voice& voice) const;
    Voice StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
    void EndVoice(const Voice& voice);
    // False once a voice that does not loop has reached its end.
    bool AdvanceVoice(Voice& voice, float dt, bool loops) const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    std::string _output;

    bool _paused = false;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
