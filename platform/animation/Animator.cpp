/*
 * Plays one named state at a time and tracks its position as normalized time, where 1 is one full
 * clip length. Awake picks the starting state, Play switches states, and Advance moves the
 * position on.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace engine {

void Animator::Awake() {
    // Joins the animation system; without this call Advance would not be run.
    AnimatedComponent::Awake();
    if (!_defaultState.empty()) {
        Play(_defaultState);
    } else if (!_states.empty()) {
        Play(_states.front().name);
    }
}

const AnimatorState* Animator::Find(std::string_view stateName) const {
    auto it = std::find_if(_states.begin(), _states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
    return it == _states.end() ? nullptr : &*it;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("Animator on '" + gameObject().name() + "' has only layer 0, not layer " + std::to_string(layer));
        return;
    }
    // An unknown name leaves the current state and its position untouched.
    if (!Find(stateName)) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    _current = std::string(stateName);
    _normalizedTime = std::max(0.0f, normalizedTime);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

void Animator::Advance(float dt) {
    const AnimatorState* state = Find(_current);
    if (!state || !state->clip) return;
    const ClipAsset& clip = *state->clip;
    // With both speeds at 1, a step of 0.5 in a clip of length 2 adds 0.25. Negative speed stops
    // at the start.
    _normalizedTime = std::max(0.0f, _normalizedTime + dt * _speed * clip.speed() / clip.length());
    // A looping clip counts on past 1, while any other holds at its end.
    if (!clip.looping()) _normalizedTime = std::min(_normalizedTime, 1.0f);
}

REGISTER_COMPONENT(Animator);

}  // namespace engine
