/*
 * Draws one speed between the two limits at start and sets it on the animator. Each further call
 * of Overrite draws again and replaces the earlier speed.
 */
#include "game/world/AnimatorSpeedOverrite.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace game {

void AnimatorSpeedOverrite::DeclareFields(engine::Fields<AnimatorSpeedOverrite>& f) {
    f("_animator", &AnimatorSpeedOverrite::_animator);
    f("_minSpeed", &AnimatorSpeedOverrite::_minSpeed);
    f("_maxSpeed", &AnimatorSpeedOverrite::_maxSpeed);
}

void AnimatorSpeedOverrite::Overrite() {
    auto* animator = _animator.Get();
    if (!animator) {
        engine::Log::Error("AnimatorSpeedOverrite on '" + gameObject().name() + "' has no _animator");
        return;
    }
    // With the default limits of 0.5 and 1.0, the draw lies between half and normal speed.
    animator->SetSpeed(engine::Random::Range(_minSpeed, _maxSpeed));
}

REGISTER_COMPONENT(AnimatorSpeedOverrite);

}  // namespace game
