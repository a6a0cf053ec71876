// Sound for one engine: the sources, the mixers, the listener's pause and
// volume, and the device that plays. Headless, the device is a NullAudioDevice;
// a window run asks for the sound card. Each frame, before Update, sources move
// on by the unscaled frame time and the device hears what changed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"

namespace engine {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Opens the sound card through SDL2_mixer; when that fails it logs why and
    // sound stays headless. What plays already carries on on the new device.
    bool OpenWindowDevice();
    AudioDevice& device() { return *_device; }
    // The headless device while no sound card is open, else null.
    NullAudioDevice* nullDevice() { return _null; }

    // The listener: a pause that holds every source, and a volume over all of them.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }
    void SetVolume(float volume);
    float volume() const { return _volume; }

    // Read from content on first use; null (reported once) when it is missing or bad.
    AudioMixer* Mixer(std::string_view name);

    void BeginFrame() override;

    // For AudioSource.
    void Add(AudioSource& source);
    VoiceId NextVoice() { return {_nextVoice++}; }
    // The listener volume times the volume of the mixer named `output`, if any.
    float OutputVolume(std::string_view output);

private:
    void SyncSources();

    std::unique_ptr<AudioDevice> _device;
    NullAudioDevice* _null = nullptr;
    std::vector<Handle<AudioSource>> _sources;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> _mixers;
    bool _paused = false;
    float _volume = 1.0f;
    std::uint64_t _nextVoice = 1;
};

}  // namespace engine
