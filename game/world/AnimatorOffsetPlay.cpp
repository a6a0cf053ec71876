/*
 * Start looks the animator up among the object and its children, then SetOffset plays the named
 * state on layer 0 from a random offset between 0 and 1.
 */
#include "game/world/AnimatorOffsetPlay.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace game {

void AnimatorOffsetPlay::Start() {
    _animator = gameObject().GetComponentInChildren<engine::Animator>();
    SetOffset();
}

void AnimatorOffsetPlay::SetOffset() {
    // The handle is empty until Start has filled it, so an earlier call only logs the error.
    auto* animator = _animator.Get();
    if (!animator) {
        engine::Log::Error("AnimatorOffsetPlay on '" + gameObject().name() + "' finds no Animator");
        return;
    }
    animator->Play(_targetStateAnimator, 0, engine::Random::Range(0.0f, 1.0f));
}

REGISTER_COMPONENT(AnimatorOffsetPlay);

}  // namespace game
