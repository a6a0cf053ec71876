// What a UI component implements to hear the pointer. The UI system finds the
// topmost raycast target under the pointer and calls the nearest enabled
// handler on its object or above it: down on the press, drag every frame the
// pointer stays held, up on the release, and click when the release is over
// the same handler.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    virtual void OnPointerUp(Vec2 /*screenPoint*/) {}
    virtual void OnPointerClick(Vec2 /*screenPoint*/) {}
};

}  // namespace engine
