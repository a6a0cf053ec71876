// A component that the animation system moves on once per frame, after
// LateUpdate, in scaled time, while it is active and enabled. Each such class
// adds itself to the system when it awakes.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class AnimatedComponent : public Component {
public:
    virtual void Advance(float dt) = 0;
};

}  // namespace engine
