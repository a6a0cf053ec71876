// Callbacks of a clip play: at normalised times of the clip and at its end.
// A transition holds them, set once; every play of the transition takes a copy,
// so tie handlers to their component (Add with an owner, onEnd.Subscribe(owner,
// ...)) and they drop out when it is destroyed, even from a play that goes on.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class Component;

struct ClipEvent {
    float normalizedTime = 0.0f;
    Event<> callback;
};

class ClipEvents {
public:
    // `normalizedTime` is a fraction of the clip, clamped to [0, 1].
    void Add(float normalizedTime, std::function<void()> callback);
    void Add(float normalizedTime, const Component& owner, std::function<void()> callback);
    void Clear();
    const std::vector<ClipEvent>& events() const { return _events; }

    // Raised when the play reaches the end of the clip.
    Event<> onEnd;

private:
    ClipEvent& Insert(float normalizedTime);

    std::vector<ClipEvent> _events;  // by normalised time; equal times keep the order they were added in
};

}  // namespace engine
