/*
 * Forwards the listener's static calls to the AudioSystem of the current engine; nothing is kept
 * here, so a call acts on whichever engine is current then.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace engine {

void AudioListener::SetPause(bool paused) { Engine::Current().System<AudioSystem>().SetPaused(paused); }
bool AudioListener::pause() { return Engine::Current().System<AudioSystem>().paused(); }
void AudioListener::SetVolume(float volume) { Engine::Current().System<AudioSystem>().SetVolume(volume); }
float AudioListener::volume() { return Engine::Current().System<AudioSystem>().volume(); }

}  // namespace engine
