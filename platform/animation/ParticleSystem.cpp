/*
 * Runs emission as a small state machine: Play starts Emitting, the end of a cycle or Stop leads
 * to Fading, and Advance moves on to Stopped when the last particles' time is up.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    _phase = Phase::Stopped;
    _time = 0.0f;
}

void ParticleSystem::Play() {
    if (_phase == Phase::Emitting) return;
    _phase = Phase::Emitting;
    _time = 0.0f;
}

void ParticleSystem::Stop() {
    if (_phase == Phase::Emitting) EndEmission(0.0f);
}

void ParticleSystem::SetStartLifetime(float seconds) { _startLifetime = std::max(0.0f, seconds); }

void ParticleSystem::Detach() { transform().SetParent(nullptr, true); }

void ParticleSystem::EndEmission(float secondsAgo) {
    _phase = Phase::Fading;
    // Fixed at this moment, so later lifetime changes do not alter a running fade. With a duration
    // of 5, a lifetime of 2 and _time at 5.5, 1.5 seconds remain.
    _fadeLeft = _startLifetime - secondsAgo;
}

void ParticleSystem::Advance(float dt) {
    if (_phase == Phase::Emitting) {
        _time += dt;
        if (_time >= _duration) {
            if (!_looping) {
                EndEmission(_time - _duration);
                _time = _duration;
            } else {
                // Keeps the overshoot, so 5.5 of 5 becomes 0.5; fmod by a zero duration would give
                // NaN.
                _time = _duration > 0.0f ? std::fmod(_time, _duration) : 0.0f;
            }
        }
    } else if (_phase == Phase::Fading) {
        _fadeLeft -= dt;
    }
    if (_phase == Phase::Fading && _fadeLeft <= 0.0f) _phase = Phase::Stopped;
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine
