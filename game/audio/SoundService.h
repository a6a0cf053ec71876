// The game's one sound player, alive for the whole run. Music plays on one
// source; effects play as one-shots on the ordinary source (which refuses a
// clip it played less than _limitTimeRepeat ago) or on the high-priority one
// (no such guard); the steps loop on the loop source; "unique" effects each
// take a source of a pool that grows on demand and can be stopped by sound.
// While an interstitial or rewarded ad shows every source but the ordinary
// one is paused.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/audio/AudioClipPreset.h"
#include "game/audio/ISoundService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"

namespace game {

class InterstitialManager;
class RewardsManager;

class SoundService final : public engine::Component, public ISoundService {
public:
    static void DeclareFields(engine::Fields<SoundService>& f);
    static SoundService* Instance() { return s_instance.Get(); }

    void SetVolumeEffects(float volume) override;
    void SetVolumeMusic(float volume) override;
    void PlayMusic(const Clip& clip, const SoundPlaySettings& settings) override;
    void PlayEffect(const Clip& clip, const SoundPlaySettings& settings) override;
    void PlayEffect(SoundId audioClipId) override;
    void PlayEffect(SoundId audioClipId, float volume) override;
    void TryPlayEffect(const Clip& clip, const SoundPlaySettings& settings) override;

    void TryPlayEffect(SoundId audioClipId);
    void PlayLoopEffect(SoundId audioClipId);
    void StopLoopEffect();
    void PlayUniqueEffect(SoundId audioClipId, bool loop, float volume);
    void StopUniqueEffect(SoundId audioClipId);
    // A random clip of the music list.
    void PlayMusic();
    void SetMuteMusic(bool mute);
    void SetMuteSound(bool mute);
    void Pause();
    void UnPause();

    // Null for an id without a preset.
    Clip GetClipById(SoundId id) const;
    float GetVolumeById(SoundId id) const;
    Clip GetClipFromPresets(SoundId id) const;
    float MasterVolumeMusic() const { return _masterVolumeMusic; }
    float MasterVolumeEffect() const { return _masterVolumeEffect; }
    const std::vector<engine::Handle<engine::AudioSource>>& Pool() const { return _pool; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void BuildPresets();
    void ListenToAds();
    // The preset of the id, or null with the reason logged.
    const AudioClipPreset* PresetFor(SoundId id, const char* call) const;
    // The guard of the ordinary source: true when the clip may play now, and then remembered.
    bool AllowRepeat(const Clip& clip);
    void OneShot(const engine::Handle<engine::AudioSource>& source, const Clip& clip, float volume) const;
    engine::AudioSource* FreePooledSource();
    std::vector<engine::AudioSource*> PausableSources() const;

    static inline engine::Handle<SoundService> s_instance;

    engine::Handle<InterstitialManager> _interstitialManager;
    engine::Handle<RewardsManager> _rewardsManager;
    engine::Prefab _effectUniquePref;
    engine::Handle<engine::AudioSource> _musicSource;
    engine::Handle<engine::AudioSource> _effectSource;
    engine::Handle<engine::AudioSource> _loopSource;
    engine::Handle<engine::AudioSource> _highPrioritySource;
    std::vector<Clip> _musicClips;
    std::vector<AudioClipPreset> _clipPresets;
    bool _playMusic = false;
    float _limitTimeRepeat = 0.2f;
    float _masterVolumeMusic = 0.5f;
    float _masterVolumeEffect = 0.5f;

    std::vector<engine::Handle<engine::AudioSource>> _pool;
    std::map<Clip, float> _lastPlayTimes;
    std::map<SoundId, AudioClipPreset> _presets;
};

}  // namespace game
