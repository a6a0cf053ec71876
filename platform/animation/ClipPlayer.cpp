/*
 * Play requests go through Start, which gives each new play its own number and sets the weights
 * fading; Advance then moves time and weights, drops faded states and raises the current play's
 * events. The number in _current ties these together: handles and event dispatch find their state
 * by it, so a restarted clip no longer answers to its old number.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace engine {

ClipPlay ClipPlayer::Play(const ClipTransition& transition) {
    return Start(transition.clip, transition.fadeDuration, transition.PlaySpeed(), transition.events);
}

ClipPlay ClipPlayer::Play(std::shared_ptr<const ClipAsset> clip, float fadeSeconds) {
    float speed = clip ? clip->speed() : 1.0f;
    return Start(std::move(clip), fadeSeconds, speed, {});
}

ClipPlay ClipPlayer::Start(std::shared_ptr<const ClipAsset> clip, float fadeSeconds, float speed,
                           const ClipEvents& events) {
    if (!clip) {
        Log::Warning("ClipPlayer on '" + gameObject().name() + "': asked to play no clip");
        return {};
    }
    auto found = std::find_if(_states.begin(), _states.end(), [&](const auto& s) { return s->clip() == clip; });
    ClipState* state = found == _states.end() ? nullptr : found->get();
    // Continuing ignores the fade, speed and events passed in this time. A finished clip falls
    // through and restarts.
    if (state && state->play() == _current && !state->finished()) return ClipPlay(*this, _current);
    // A clip still fading out is taken over with its weight, so it rises from, say, 0.4 instead of
    // jumping to 0.
    if (!state) state = _states.emplace_back(std::make_unique<ClipState>(clip)).get();
    // With nothing to blend from, the clip shows at once.
    if (_states.size() == 1) fadeSeconds = 0.0f;
    state->Restart(_nextPlay++, speed, events);
    _current = state->play();
    for (auto& s : _states) s->FadeTo(s.get() == state ? 1.0f : 0.0f, fadeSeconds);
    return ClipPlay(*this, _current);
}

bool ClipPlayer::IsPlaying(const ClipAsset* clip) const {
    const ClipState* state = FindPlay(_current);
    return clip && state && state->clip().get() == clip && !state->finished();
}

ClipPlay ClipPlayer::current() const { return FindPlay(_current) ? ClipPlay(*this, _current) : ClipPlay(); }

const ClipAsset* ClipPlayer::currentClip() const {
    const ClipState* state = FindPlay(_current);
    return state ? state->clip().get() : nullptr;
}

ClipState* ClipPlayer::FindPlay(std::uint64_t play) const {
    if (play == 0) return nullptr;
    for (auto& s : _states)
        if (s->play() == play) return s.get();
    return nullptr;
}

void ClipPlayer::Advance(float dt) {
    for (auto& s : _states) s->Advance(dt);
    // The current play is kept whatever its weight, which lets a finished clip hold its pose.
    std::erase_if(_states, [&](const auto& s) { return s->play() != _current && s->fadedOut(); });
    // Comes after the loops over _states, since a callback may call Play and grow that vector.
    DispatchEvents(_current);
}

void ClipPlayer::DispatchEvents(std::uint64_t play) {
    ClipState* state = FindPlay(play);
    if (!state) return;
    const auto version = state->eventsVersion();
    // The loop runs over copies, so it survives callbacks that delete or restart the state.
    for (Event<>& callback : state->TakeDueEvents()) {
        // A callback may play another clip or clear the events: the rest of this play's events then lapse.
        state = FindPlay(play);
        // The state is looked up afresh before each callback, as the last one may have freed it.
        // Clearing events keeps the play number, so only the version reveals that.
        if (!state || play != _current || state->eventsVersion() != version) return;
        callback.Raise();
    }
}

REGISTER_COMPONENT(ClipPlayer);

}  // namespace engine
