/*
 * Fills the tick list from AnimatedComponent::Awake and passes the frame's time on to Advance in
 * LateFrame.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/engine/Engine.h"

namespace engine {

void AnimatedComponent::Awake() { engine().System<AnimationSystem>().Add(*this); }

void AnimationSystem::Add(AnimatedComponent& component) { _components.Add(component); }

void AnimationSystem::LateFrame(float dt) {
    _components.Tick("Advance", [dt](AnimatedComponent& c) { c.Advance(dt); });
}

}  // namespace engine
