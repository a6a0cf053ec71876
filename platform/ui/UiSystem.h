// Routes the pointer to the UI and carries out the UI driver's requests, once
// per frame after Update: by then the frame's input state and recorded actions
// are in, so a press is answered in the frame it happens.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {

class Component;

class UiSystem final : public EngineSystem {
public:
    // Runs in this frame's UI pass when queued before it, else in the next frame's.
    void Queue(std::function<void()> request);

    // The component that hears the pointer at a screen point: the topmost
    // raycast target's nearest enabled pointer handler, on its object or above.
    // Null when no target is there or the topmost one has no handler.
    Component* HandlerAt(Vec2 screenPoint) const;

    void AfterUpdate(float) override;

private:
    void RunRequests();
    void RoutePointer();

    std::vector<std::function<void()>> _requests;
    Handle<Component> _pressed;
};

}  // namespace engine
