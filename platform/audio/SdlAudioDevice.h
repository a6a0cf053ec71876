// The sound card through SDL2_mixer, for window runs; the libraries load when it first opens. Each voice gets
// a mixer channel of its own until the audio system stops it, so a channel is never handed on while its old
// voice is still ours. The mixer knows no pitch and no start positions, and a voice loops or not as it did
// when it started: voices play at their normal rate from the start.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with the reason in `error`, when the sound card cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view name() const override { return "SDL2_mixer"; }
    void Start(VoiceId voice, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;

private:
    struct ChunkDeleter {
        const MixerLibrary* mix;
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    explicit SdlAudioDevice(const MixerLibrary& mix) : _mix(mix) {}
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    const MixerLibrary& _mix;
    std::map<std::filesystem::path, Chunk> _chunks;  // null: the file could not be decoded (reported once)
    std::map<VoiceId, int> _channels;
    std::vector<bool> _channelInUse;
};

}  // namespace engine
