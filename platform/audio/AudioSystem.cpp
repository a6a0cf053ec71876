/*
 * Runs the sound of one engine: it moves mixers and sources on each frame and pushes the
 * listener's pause and volume to the sources at once. Sources are held by handles, which are
 * skipped when their source is gone and dropped in BeginFrame. The device starts as the headless
 * one and is replaced when the sound card opens; _null points to it only until then.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

AudioSystem::AudioSystem() {
    auto null = std::make_unique<NullAudioDevice>();
    _null = null.get();
    _device = std::move(null);
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenWindowDevice() {
    if (!_null) return true;  // open already
    std::string error;
    auto card = SdlAudioDevice::Open(error);
    if (!card) {
        // A machine without sound is no fault of the game's.
        Log::Warning("No sound card could be opened (" + error + "); the game runs without sound");
        return false;
    }
    // Running voices start on the card before it takes over, under the ids they have. The
    // assignment then destroys the headless device, which is why _null has to be cleared with it.
    for (auto& handle : _sources)
        if (AudioSource* source = handle.Get()) source->StartVoicesOn(*card);
    _device = std::move(card);
    _null = nullptr;
    return true;
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    SyncSources();
}

void AudioSystem::SetVolume(float volume) {
    _volume = Clamp01(volume);
    SyncSources();
}

AudioMixer* AudioSystem::Mixer(std::string_view name) {
    auto it = _mixers.find(name);
    if (it == _mixers.end()) {
        std::unique_ptr<AudioMixer> mixer;
        try {
            mixer = AudioMixer::Load(name);
        } catch (const std::exception& e) {
            Log::Error("Mixer '" + std::string(name) + "' was not loaded: " + e.what());
        }
        // A failed load is stored as null too, so the file is not tried again and the error is
        // logged once.
        it = _mixers.emplace(std::string(name), std::move(mixer)).first;
    }
    return it->second.get();
}

float AudioSystem::OutputVolume(std::string_view output) {
    if (output.empty()) return _volume;
    AudioMixer* mixer = Mixer(output);
    return mixer ? _volume * mixer->volume() : _volume;
}

void AudioSystem::Add(AudioSource& source) { _sources.emplace_back(source); }

void AudioSystem::SyncSources() {
    for (auto& handle : _sources)
        if (AudioSource* source = handle.Get()) source->SyncVoices(*this);
}

void AudioSystem::BeginFrame() {
    const float dt = Time::unscaledDeltaTime();
    // Mixers move first, so that the sync below sends the volumes of this frame.
    for (auto& [name, mixer] : _mixers)
        if (mixer) mixer->Advance(dt);
    std::erase_if(_sources, [](const Handle<AudioSource>& h) { return !h; });
    for (auto& handle : _sources) {
        if (AudioSource* source = handle.Get()) {
            source->Advance(dt, *this);
            source->SyncVoices(*this);
        }
    }
}

}  // namespace engine
