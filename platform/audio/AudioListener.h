// The ears of the running engine: a pause that holds every source and a
// volume over all sound (AudioSystem keeps both).
#pragma once

namespace engine {

class AudioListener {
public:
    static void SetPause(bool paused);
    static bool pause();
    static void SetVolume(float volume);
    static float volume();
};

}  // namespace engine
