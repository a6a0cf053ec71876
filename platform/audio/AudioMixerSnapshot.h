// A scene's reference to one snapshot of a mixer:
//   "adPlayingSnapshot": {"mixer": "Game", "snapshot": "AdPlaying"}
#pragma once

#include <string>

#include "platform/engine/Fields.h"

namespace engine {

struct AudioMixerSnapshot {
    std::string mixer;
    std::string snapshot;

    // Moves the running engine's mixer to this snapshot over `seconds` of unscaled time.
    void TransitionTo(float seconds) const;

    static void DeclareFields(Fields<AudioMixerSnapshot>& f) {
        f("mixer", &AudioMixerSnapshot::mixer);
        f("snapshot", &AudioMixerSnapshot::snapshot);
    }
};

}  // namespace engine
