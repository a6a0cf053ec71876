// Moves clip players, animators and particle systems on at the frame's
// animation phase (after LateUpdate), by the frame's scaled time.
#pragma once

#include "platform/animation/AnimatedComponent.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/TickList.h"

namespace engine {

class AnimationSystem final : public EngineSystem {
public:
    void Add(AnimatedComponent& component);
    void LateFrame(float dt) override;

private:
    TickList<AnimatedComponent> _components;  // in the order they awoke
};

}  // namespace engine
