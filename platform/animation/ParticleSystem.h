// A particle emitter as the game drives it; the window front end draws from
// its state. Playing, it emits for `duration` seconds, cycle after cycle when
// looping; its particles live `startLifetime` seconds, so it counts as playing
// until the last of them is gone. One that plays on awake also plays again
// each time its object is activated; deactivating it clears its particles.
#pragma once

#include "platform/animation/AnimatedComponent.h"
#include "platform/engine/Fields.h"

namespace engine {

class ParticleSystem final : public AnimatedComponent {
public:
    static void DeclareFields(Fields<ParticleSystem>& f) {
        f("looping", &ParticleSystem::_looping);
        f("duration", &ParticleSystem::_duration).Min(0).Unit("s");
        f("startLifetime", &ParticleSystem::_startLifetime).Min(0).Unit("s");
        f("playOnAwake", &ParticleSystem::_playOnAwake);
    }

    void OnEnable() override;
    void OnDisable() override;

    // From the start of a cycle, unless it is emitting already.
    void Play();
    // Emits no more; the particles out there finish their lives.
    void Stop();
    bool isPlaying() const { return _phase != Phase::Stopped; }
    bool isEmitting() const { return _phase == Phase::Emitting; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    bool looping() const { return _looping; }
    // Switched off while emitting, it ends with the current cycle.
    void SetLooping(bool looping) { _looping = looping; }
    float duration() const { return _duration; }
    float startLifetime() const { return _startLifetime; }
    // For particles emitted from now on.
    void SetStartLifetime(float seconds);
    bool playOnAwake() const { return _playOnAwake; }

    // Moves the system to the scene root, keeping its world pose, so that it
    // outlives its old parent and its particles finish there.
    void Detach();

    void Advance(float dt) override;

private:
    enum class Phase { Stopped, Emitting, Fading };

    void EndEmission(float secondsAgo);

    bool _looping = true;
    float _duration = 5.0f;
    float _startLifetime = 5.0f;
    bool _playOnAwake = true;

    Phase _phase = Phase::Stopped;
    float _time = 0.0f;
    float _fadeLeft = 0.0f;  // lifetime of the last particles while fading
};

}  // namespace engine
