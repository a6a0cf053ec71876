// How a clip handed to the sound service plays: its loudness against the
// master volume, and whether a music holder starts it by itself.
#pragma once

#include "platform/engine/Fields.h"

namespace game {

class SoundPlaySettings {
public:
    static void DeclareFields(engine::Fields<SoundPlaySettings>& f) {
        f("_volume", &SoundPlaySettings::_volume).Min(0);
        f("_autoStart", &SoundPlaySettings::_autoStart);
    }

    SoundPlaySettings() = default;
    explicit SoundPlaySettings(float volume, bool autoStart = false)
        : _volume(volume), _autoStart(autoStart) {}

    float Volume() const { return _volume; }
    bool AutoStart() const { return _autoStart; }

private:
    float _volume = 1.0f;
    bool _autoStart = false;
};

}  // namespace game
