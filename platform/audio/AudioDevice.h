// Where sound goes: the audio system tells a device which voices sound, how
// loud and whether they are held. A voice is one play of a clip on a source
// (its clip, or a one-shot). Positions and endings are the audio system's.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

struct VoiceId {
    std::uint64_t value = 0;
    auto operator<=>(const VoiceId&) const = default;
};

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    std::string source;  // the source's object, for logs and tests
    float volume = 1.0f;  // effective: source volume, one-shot scale, mute, mixer and listener volume
    float pitch = 1.0f;
    float position = 0.0f;  // seconds into the clip
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view name() const = 0;
    virtual void Start(VoiceId voice, const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
};

}  // namespace engine
