/*
 * Advance moves a play's time and weight, and TakeDueEvents hands out the callbacks lying between
 * the last dispatched time and the present one. Calling it after Advance covers the whole step,
 * even one spanning several passes.
 */
#include "platform/animation/ClipState.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

void ClipState::Restart(std::uint64_t play, float speed, ClipEvents events) {
    _play = play;
    _time = 0.0;
    _speed = speed;
    _events = std::move(events);
    ++_eventsVersion;
    _dispatchedUpTo = -1.0;
}

void ClipState::FadeTo(float target, float seconds) {
    _targetWeight = target;
    if (seconds <= 0.0f) {
        _weight = target;
        _fadeRate = 0.0f;
    } else {
        // The rate is for a full 0 to 1 change: with 0.5 seconds it is 2 per second, so going from
        // 0.4 to 1 takes 0.3 seconds.
        _fadeRate = 1.0f / seconds;
    }
}

void ClipState::Advance(float dt) {
    _time = std::max(0.0, _time + static_cast<double>(dt) * _speed);
    if (!_clip->looping()) _time = std::min(_time, static_cast<double>(_clip->length()));
    _weight = MoveTowards(_weight, _targetWeight, _fadeRate * dt);
}

std::vector<Event<>> ClipState::TakeDueEvents() {
    const double from = _dispatchedUpTo;
    const double to = normalizedTime();
    std::vector<Event<>> due;
    // With a negative speed the mark stays at the furthest time reached, so events passed again on
    // the way forward do not repeat.
    if (to <= from) return due;
    _dispatchedUpTo = to;
    // Each pass over the clip fires its events once; a looping clip ends every pass.
    const double lastPass = _clip->looping() ? std::floor(to) : 0.0;
    // From 0.8 to 2.1 in a looping clip with an event at 0.25, this yields the end at 1, the event
    // at 1.25 and the end at 2.
    for (double pass = std::max(0.0, std::floor(from)); pass <= lastPass; ++pass) {
        for (const ClipEvent& e : _events.events()) {
            double at = pass + e.normalizedTime;
            if (at > from && at <= to) due.push_back(e.callback);
        }
        double end = pass + 1.0;
        if (end > from && end <= to) due.push_back(_events.onEnd);
    }
    return due;
}

void ClipState::ClearEvents() {
    _events.Clear();
    ++_eventsVersion;
}

}  // namespace engine
