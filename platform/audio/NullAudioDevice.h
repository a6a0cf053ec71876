// The headless device: it plays nothing and remembers what would sound, so a
// test can check which clips started, how loud, as one-shots or not, and
// which voices sound now.
#pragma once

#include <map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

struct VoiceRecord {
    VoiceId id;
    std::string clip;
    std::string source;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
};

class NullAudioDevice final : public AudioDevice {
public:
    std::string_view name() const override { return "null"; }
    void Start(VoiceId voice, const VoiceStart& start) override;
    void Stop(VoiceId voice) override { _live.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;

    // Every start, in order, as it was when it started.
    const std::vector<VoiceRecord>& started() const { return _started; }
    // The voices that sound (or are held) now, in the order they started.
    std::vector<VoiceRecord> live() const;

private:
    std::vector<VoiceRecord> _started;
    std::map<VoiceId, VoiceRecord> _live;
};

}  // namespace engine
