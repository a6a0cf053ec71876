// Moves clip players, animators and particle systems on at the frame's
// animation phase (after LateUpdate), by the frame's scaled time.
#pragma once

#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"

namespace engine {

class AnimationSystem final : public EngineSystem {
public:
    void Add(AnimatedComponent& component);
    void LateFrame(float dt) override;

private:
    std::vector<Handle<AnimatedComponent>> _components;  // in the order they awoke
};

}  // namespace engine
