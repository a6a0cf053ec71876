/*
 * Plays the game's clips on scene-wired audio sources and on a pool that fills as unique sounds
 * overlap. Awake claims the shared instance, and a successful claim runs Init, which sets volumes,
 * may start music, builds the lookup from id to preset and subscribes to the ads. Play calls by
 * SoundId resolve through that lookup, so before Init they find nothing; one-shots by id or by
 * clip then meet in OneShot. The master volumes are multiplied in when a one-shot, a unique effect
 * or a given music clip starts.
 */
#include "game/audio/SoundService.h"

#include <algorithm>
#include <string>

#include "game/flow/ExtensionMethods.h"
#include "game/flow/InterstitialManager.h"
#include "game/flow/RewardsManager.h"
#include "game/flow/RunLongSingleton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace game {

using engine::AudioSource;
using engine::Log;

namespace {

// With no settings given a clip plays at the master volume alone.
float SettingsVolume(float master, const SoundPlaySettings& settings) {
    // The settings field has a minimum of 0 but no maximum, so the product can exceed the master:
    // 0.5 times 0.8 gives 0.4, and 0.5 times 1.5 gives 0.75.
    return master * settings.Volume();
}

}  // namespace

void SoundService::DeclareFields(engine::Fields<SoundService>& f) {
    f("_interstitialManager", &SoundService::_interstitialManager);
    f("_rewardsManager", &SoundService::_rewardsManager);
    f("_effectUniquePref", &SoundService::_effectUniquePref);
    f("_musicSource", &SoundService::_musicSource);
    f("_effectSource", &SoundService::_effectSource);
    f("_loopSource", &SoundService::_loopSource);
    f("_highPrioritySource", &SoundService::_highPrioritySource);
    f("_musicClips", &SoundService::_musicClips);
    f("_clipPresets", &SoundService::_clipPresets);
    f("_playMusic", &SoundService::_playMusic);
    f("_limitTimeRepeat", &SoundService::_limitTimeRepeat).Min(0).Unit("s");
    f("_masterVolumeMusic", &SoundService::_masterVolumeMusic).Min(0).Max(1);
    f("_masterVolumeEffect", &SoundService::_masterVolumeEffect).Min(0).Max(1);
}

void SoundService::Awake() {
    // A component whose claim fails skips Init, so a duplicate neither starts music nor subscribes
    // to the ads.
    if (ClaimRunLongInstance(*this, s_instance, "SoundService")) Init();
}

// The ad subscriptions belong to this component and drop out with it.
void SoundService::OnDestroy() {
    ReleaseRunLongInstance(*this, s_instance);
}

void SoundService::Init() {
    if (auto* music = _musicSource.Get()) music->SetVolume(_masterVolumeMusic);
    if (auto* effects = _effectSource.Get()) effects->SetVolume(_masterVolumeEffect);
    if (auto* priority = _highPrioritySource.Get()) priority->SetVolume(_masterVolumeEffect);
    // Music draws on _musicClips and not on the id lookup, so it can start before BuildPresets.
    if (_playMusic) PlayMusic();
    BuildPresets();
    ListenToAds();
    Log::Debug("Sound service ready: " + std::to_string(_presets.size()) + " sounds, " +
               std::to_string(_musicClips.size()) + " music clips");
}

void SoundService::BuildPresets() {
    for (const AudioClipPreset& preset : _clipPresets) {
        // try_emplace leaves an existing entry untouched, so the first preset wins.
        // GetClipFromPresets scans the same list from the front and therefore agrees with the
        // lookup on duplicates.
        if (!_presets.try_emplace(preset.audioClipId, preset).second)
            Log::Warning("SoundService on '" + gameObject().name() + "': _clipPresets has sound " +
                         std::string(SoundIdName(preset.audioClipId)) + " twice; the first is kept");
    }
}

// A rewarded ad closed without its reward ends without onEnd, so its close resumes as well;
// resuming what plays already changes nothing.
void SoundService::ListenToAds() {
    if (auto* interstitials = _interstitialManager.Get()) {
        interstitials->onShow.Subscribe(this, &SoundService::Pause);
        interstitials->onEnd.Subscribe(this, &SoundService::UnPause);
    }
    if (auto* rewards = _rewardsManager.Get()) {
        rewards->onShow.Subscribe(this, &SoundService::Pause);
        rewards->onEnd.Subscribe(this, &SoundService::UnPause);
        rewards->onClose.Subscribe(this, &SoundService::UnPause);
    }
}

const AudioClipPreset* SoundService::PresetFor(SoundId id, const char* call) const {
    auto it = _presets.find(id);
    // A preset whose clip is empty counts as missing, so callers may use preset->Clip without
    // testing it again.
    if (it == _presets.end() || !it->second.Clip) {
        Log::Warning(std::string("SoundService.") + call + ": no clip for sound " +
                     std::string(SoundIdName(id)) + " (" + std::to_string(static_cast<int>(id)) +
                     "); nothing plays");
        return nullptr;
    }
    // The pointer refers to an entry of the map, which does not move when other entries are added.
    return &it->second;
}

void SoundService::OneShot(const engine::Handle<AudioSource>& source, const Clip& clip, float volume) const {
    AudioSource* target = source.Get();
    // A muted source is not started at all, so unmuting it halfway does not reveal the tail of an
    // effect requested while it was muted.
    if (!target || target->mute() || !clip) return;
    target->PlayOneShot(clip, volume);
}

void SoundService::PlayEffect(SoundId audioClipId) {
    const AudioClipPreset* preset = PresetFor(audioClipId, "PlayEffect");
    if (!preset) return;
    Log::Debug("Sound " + std::string(SoundIdName(audioClipId)) + ": " + preset->Clip->name() +
               " at volume " + std::to_string(preset->Volume));
    OneShot(_highPrioritySource, preset->Clip, _masterVolumeEffect * preset->Volume);
}

// The given volume takes the place of the preset's instead of scaling it: with a master of 0.5 and
// a volume of 0.6 the clip plays at 0.3, whatever the preset says.
void SoundService::PlayEffect(SoundId audioClipId, float volume) {
    if (const AudioClipPreset* preset = PresetFor(audioClipId, "PlayEffect"))
        OneShot(_highPrioritySource, preset->Clip, _masterVolumeEffect * volume);
}

void SoundService::PlayEffect(const Clip& clip, const SoundPlaySettings& settings) {
    OneShot(_highPrioritySource, clip, SettingsVolume(_masterVolumeEffect, settings));
}

// Asking and recording are one step: a granted call stores the time at once, so call this only
// when about to play. Times are kept by clip and not by id, so two ids that share a clip also
// share the guard.
bool SoundService::AllowRepeat(const Clip& clip) {
    const float now = engine::Time::time();
    auto [it, added] = _lastPlayTimes.try_emplace(clip, now);
    if (added) return true;
    // With a limit of 0.2 and a play at 10.0, a call at 10.1 is refused and one at 10.3 passes. A
    // refusal leaves the stored time alone, so rapid calls cannot postpone the next play forever.
    // Because equality is refused too, a limit of 0 still blocks a repeat while the clock has not
    // moved.
    if (now <= it->second + _limitTimeRepeat) return false;
    it->second = now;
    return true;
}

void SoundService::TryPlayEffect(SoundId audioClipId) {
    const AudioClipPreset* preset = PresetFor(audioClipId, "TryPlayEffect");
    // The preset is tested first, so a sound without a clip never enters the table of play times.
    if (preset && AllowRepeat(preset->Clip))
        OneShot(_effectSource, preset->Clip, _masterVolumeEffect * preset->Volume);
}

void SoundService::TryPlayEffect(const Clip& clip, const SoundPlaySettings& settings) {
    if (clip && AllowRepeat(clip))
        OneShot(_effectSource, clip, SettingsVolume(_masterVolumeEffect, settings));
}

void SoundService::PlayLoopEffect(SoundId audioClipId) {
    AudioSource* loop = _loopSource.Get();
    const AudioClipPreset* preset = PresetFor(audioClipId, "PlayLoopEffect");
    if (!loop || !preset) return;
    // There is one loop source, so a new loop takes the place of the previous one. Whether the
    // clip repeats is up to the source's own setting, which is not changed here.
    loop->SetClip(preset->Clip);
    loop->Play();
}

void SoundService::StopLoopEffect() {
    if (auto* loop = _loopSource.Get(); loop && loop->isPlaying()) loop->Stop();
}

// A paused source still counts as playing, so an ad never has its pooled sounds taken over.
AudioSource* SoundService::FreePooledSource() {
    // Reuse comes before growth: a new copy is made only when no live pooled source is idle.
    // Handles whose source is gone are passed over.
    for (const auto& handle : _pool)
        if (auto* source = handle.Get(); source && !source->isPlaying()) return source;
    if (_effectUniquePref.empty()) {
        Log::Error("SoundService on '" + gameObject().name() +
                   "' has no _effectUniquePref; no unique sound plays");
        return nullptr;
    }
    // The copy is parented to the service's own transform, so it stays with the service across
    // scene loads.
    engine::GameObject& copy = engine().Instantiate(_effectUniquePref, &transform());
    auto* source = copy.GetComponent<AudioSource>();
    if (!source) {
        Log::Error("SoundService: the template " + _effectUniquePref.path + " has no AudioSource");
        // Without this a template lacking the component would leave another useless object behind
        // at each call.
        engine().Destroy(copy);
        return nullptr;
    }
    // Only a copy with a source enters the pool, and entries are not removed later, so the pool's
    // size reflects the largest overlap so far.
    _pool.emplace_back(source);
    return source;
}

void SoundService::PlayUniqueEffect(SoundId audioClipId, bool loop, float volume) {
    const AudioClipPreset* preset = PresetFor(audioClipId, "PlayUniqueEffect");
    if (!preset) return;
    AudioSource* source = FreePooledSource();
    if (!source) return;
    // A reused source still carries the volume, loop flag and clip of its last sound, so all three
    // are set before Play. The volume comes from the caller and the master; the preset's own
    // volume is not used.
    source->SetVolume(_masterVolumeEffect * volume);
    source->SetLoop(loop);
    source->SetClip(preset->Clip);
    source->Play();
}

void SoundService::StopUniqueEffect(SoundId audioClipId) {
    const AudioClipPreset* preset = PresetFor(audioClipId, "StopUniqueEffect");
    if (!preset) return;
    for (const auto& handle : _pool) {
        if (auto* source = handle.Get(); source && source->clip() == preset->Clip) {
            source->Stop();
            return;
        }
    }
}

void SoundService::PlayMusic() {
    if (_musicClips.empty()) return;
    const Clip* clip = ExtensionMethods::RandomItem(_musicClips);
    AudioSource* music = _musicSource.Get();
    if (!clip || !music) return;
    // The volume is left as it is, so the clip plays at the level last set on the music source.
    music->SetClip(*clip);
    music->Play();
}

// An empty music list keeps the game silent, whatever clip is given.
void SoundService::PlayMusic(const Clip& clip, const SoundPlaySettings& settings) {
    AudioSource* music = _musicSource.Get();
    if (_musicClips.empty() || !music || !clip) return;
    music->SetClip(clip);
    music->SetVolume(SettingsVolume(_masterVolumeMusic, settings));
    music->Play();
}

void SoundService::SetVolumeEffects(float volume) {
    // The new master counts for effects started from now on; effects already playing keep the
    // volume they began with.
    _masterVolumeEffect = std::clamp(volume, 0.0f, 1.0f);
}

// Music keeps its loudness relative to the master; from a silent master there is
// nothing to keep, so it takes the new master.
void SoundService::SetVolumeMusic(float volume) {
    const float master = std::clamp(volume, 0.0f, 1.0f);
    // Example: music started with settings of 0.8 under a master of 0.5 plays at 0.4; raising the
    // master to 1.0 gives 1.0 * (0.4 / 0.5) = 0.8. The two zero cases come first because the ratio
    // would divide by the old master.
    if (auto* music = _musicSource.Get(); music && music->isPlaying()) {
        if (master == 0.0f) {
            music->SetVolume(0.0f);
        } else if (_masterVolumeMusic == 0.0f) {
            music->SetVolume(master);
        } else {
            music->SetVolume(master * (music->volume() / _masterVolumeMusic));
        }
    }
    // Stored last, since the rescaling above still needs the old master as its divisor.
    _masterVolumeMusic = master;
}

void SoundService::SetMuteMusic(bool mute) {
    if (auto* music = _musicSource.Get()) music->SetMute(mute);
}

void SoundService::SetMuteSound(bool mute) {
    for (const auto* handle : {&_effectSource, &_highPrioritySource, &_loopSource})
        if (auto* source = handle->Get()) source->SetMute(mute);
}

// Pause and UnPause both use this list, so a source added here is covered by both. The raw
// pointers are gathered afresh for each call and should not be kept, as a source may be destroyed
// later.
std::vector<AudioSource*> SoundService::PausableSources() const {
    std::vector<AudioSource*> sources;
    for (const auto* handle : {&_musicSource, &_loopSource, &_highPrioritySource})
        if (auto* source = handle->Get()) sources.push_back(source);
    for (const auto& handle : _pool)
        if (auto* source = handle.Get()) sources.push_back(source);
    return sources;
}

void SoundService::Pause() {
    for (AudioSource* source : PausableSources()) source->Pause();
}

void SoundService::UnPause() {
    // Pauses are not counted: a single call resumes the sources, even if Pause ran more than once
    // before it.
    for (AudioSource* source : PausableSources()) source->UnPause();
}

// Unlike PresetFor this logs nothing. Null can also mean that the preset exists but has no clip.
ISoundService::Clip SoundService::GetClipById(SoundId id) const {
    auto it = _presets.find(id);
    return it == _presets.end() ? nullptr : it->second.Clip;
}

float SoundService::GetVolumeById(SoundId id) const {
    auto it = _presets.find(id);
    // The 0 for an unknown id looks the same as a preset whose volume is 0.
    return it == _presets.end() ? 0.0f : it->second.Volume;
}

// Reads the scene's list directly instead of the lookup, so it also answers before Init has run.
ISoundService::Clip SoundService::GetClipFromPresets(SoundId id) const {
    auto it = std::find_if(_clipPresets.begin(), _clipPresets.end(),
                           [id](const AudioClipPreset& preset) { return preset.audioClipId == id; });
    return it == _clipPresets.end() ? nullptr : it->Clip;
}

REGISTER_COMPONENT(SoundService);

}  // namespace game
