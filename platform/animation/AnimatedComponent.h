// A component that the animation system moves on once per frame, after
// LateUpdate, in scaled time, while it is active and enabled. It adds itself
// to the system when it awakes.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class AnimatedComponent : public Component {
public:
    // A subclass with an Awake of its own calls this one first.
    void Awake() override;
    virtual void Advance(float dt) = 0;
};

}  // namespace engine
