// A mixer that sources send their sound through (the source's "output" names
// it). Its snapshots are named volume settings; a transition blends from the
// volume of the moment to the target's over a number of unscaled seconds, and
// the target becomes the current snapshot when the transition is done.
// content/Sounds/Mixers/<name>.json, the first snapshot being where it starts:
//   {"snapshots": [{"name": "Normal", "volume": 1}, {"name": "AdPlaying", "volume": 0.1}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Fields.h"

namespace engine {

struct AudioMixerSnapshotSettings {
    std::string name;
    float volume = 1.0f;

    static void DeclareFields(Fields<AudioMixerSnapshotSettings>& f) {
        f("name", &AudioMixerSnapshotSettings::name);
        f("volume", &AudioMixerSnapshotSettings::volume).Min(0).Max(1);
    }
};

class AudioMixer {
public:
    // Throws std::invalid_argument without snapshots.
    AudioMixer(std::string name, std::vector<AudioMixerSnapshotSettings> snapshots);
    // Throws ContentError naming the file when it is missing or bad.
    static std::unique_ptr<AudioMixer> Load(std::string_view name);

    const std::string& name() const { return _name; }
    // An unknown snapshot is reported and changes nothing; 0 seconds switches at once.
    void TransitionTo(std::string_view snapshot, float seconds);
    // The snapshot last reached: during a transition, the one it started from.
    const std::string& currentSnapshot() const { return _current; }
    const std::string& targetSnapshot() const { return _target; }
    // How far the running transition has come, from 0 to 1; 1 when none runs.
    float blend() const;
    float volume() const;

    void Advance(float unscaledDt);

private:
    const AudioMixerSnapshotSettings* Find(std::string_view snapshot) const;

    std::string _name;
    std::vector<AudioMixerSnapshotSettings> _snapshots;
    std::string _current;
    std::string _target;
    float _fromVolume = 1.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _transitioning = false;
};

}  // namespace engine
