/*
 * Asks the audio system for the mixer by name, which may load it, and does nothing on null.
 */
#include "platform/audio/AudioMixerSnapshot.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (AudioMixer* m = Engine::Current().System<AudioSystem>().Mixer(mixer)) m->TransitionTo(snapshot, seconds);
}

}  // namespace engine
