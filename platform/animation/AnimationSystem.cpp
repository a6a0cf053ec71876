#include "platform/animation/AnimationSystem.h"

#include "platform/engine/Engine.h"

namespace engine {

void AnimatedComponent::Awake() { Engine::Current().System<AnimationSystem>().Add(*this); }

void AnimationSystem::Add(AnimatedComponent& component) { _components.emplace_back(component); }

void AnimationSystem::LateFrame(float dt) {
    std::erase_if(_components, [](const Handle<AnimatedComponent>& h) { return !h; });
    // Components that awake during the pass start with the next frame.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        AnimatedComponent* c = _components[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Engine::Guarded(*c, "Advance", [&] { c->Advance(dt); });
    }
}

}  // namespace engine
