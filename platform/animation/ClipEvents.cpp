/*
 * Keeps a clip's callbacks sorted by time as they are added, so that ClipState can collect due
 * ones in firing order without sorting.
 */
#include "platform/animation/ClipEvents.h"

#include <algorithm>

#include "platform/engine/Math.h"

namespace engine {

ClipEvent& ClipEvents::Insert(float normalizedTime) {
    float at = Clamp01(normalizedTime);
    // The first later event marks the place: adding 0.5 to 0.2, 0.5, 0.9 puts it before 0.9,
    // behind the equal one.
    auto position = std::upper_bound(_events.begin(), _events.end(), at,
                                     [](float t, const ClipEvent& e) { return t < e.normalizedTime; });
    auto inserted = _events.insert(position, ClipEvent{at, {}});
    return *inserted;
}

void ClipEvents::Add(float normalizedTime, std::function<void()> callback) {
    Insert(normalizedTime).callback.Subscribe(std::move(callback));
}

void ClipEvents::Add(float normalizedTime, const Component& owner, std::function<void()> callback) {
    Insert(normalizedTime).callback.Subscribe(owner, std::move(callback));
}

void ClipEvents::Clear() {
    _events.clear();
    onEnd.Clear();
}

}  // namespace engine
