// One clip on a clip player: the current play, or an earlier one fading out.
// Time runs on while it fades; events are for the player to dispatch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/ClipAsset.h"
#include "platform/animation/ClipEvents.h"

namespace engine {

class ClipState {
public:
    explicit ClipState(std::shared_ptr<const ClipAsset> clip) : _clip(std::move(clip)) {}

    // A new play of the clip from its start; the weight fades on from where it is.
    void Restart(std::uint64_t play, float speed, ClipEvents events);

    const std::shared_ptr<const ClipAsset>& clip() const { return _clip; }
    std::uint64_t play() const { return _play; }
    float time() const { return static_cast<float>(_time); }
    // Counts loops: 2.25 is a quarter into the third pass of a looping clip.
    double normalizedTime() const { return _time / _clip->length(); }
    // A clip that does not loop and has reached its end (it holds its last pose).
    bool finished() const { return !_clip->looping() && _time >= _clip->length(); }
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float weight() const { return _weight; }
    bool fadedOut() const { return _targetWeight == 0.0f && _weight == 0.0f; }

    void FadeTo(float target, float seconds);
    void Advance(float dt);

    // The callbacks whose times playback passed since the last call, in order;
    // copies, so a callback may clear or replace the events.
    std::vector<Event<>> TakeDueEvents();
    void ClearEvents();
    // Changes whenever the events are cleared or replaced, so a dispatch can stop.
    std::uint32_t eventsVersion() const { return _eventsVersion; }

private:
    std::shared_ptr<const ClipAsset> _clip;
    std::uint64_t _play = 0;
    double _time = 0.0;
    float _speed = 1.0f;
    float _weight = 0.0f;
    float _targetWeight = 0.0f;
    float _fadeRate = 0.0f;  // weight per second
    ClipEvents _events;
    std::uint32_t _eventsVersion = 0;
    double _dispatchedUpTo = -1.0;  // normalised time; below 0 so that events at 0 fire
};

}  // namespace engine
