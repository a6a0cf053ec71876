/*
 * Scales an object in from zero with a routine that samples three curves once per frame, started
 * by OnEnable or by the Show action.
 */
#include "game/ui/ShowAnimation.h"

#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/motion/AnimationCurveField.h"

namespace game {

void ShowAnimation::DeclareFields(engine::Fields<ShowAnimation>& f) {
    f("_autoActivate", &ShowAnimation::_autoActivate);
    f("_duration", &ShowAnimation::_duration).Min(0).Unit("s");
    f("_animationCurveX", &ShowAnimation::_animationCurveX);
    f("_animationCurveY", &ShowAnimation::_animationCurveY);
    f("_animationCurveZ", &ShowAnimation::_animationCurveZ);
}

void ShowAnimation::OnEnable() {
    if (_autoActivate) Show();
}

void ShowAnimation::Show() {
    // Two routines would both write the scale, so a running one is stopped first.
    StopAllRoutines();
    StartRoutine(ShowCO());
}

engine::Routine ShowAnimation::ShowCO() {
    float t = 0.0f;
    transform().SetLocalScale(engine::Vec3());
    // A _duration of 0 skips the loop, which also avoids dividing by zero.
    while (t < _duration) {
        float at = t / _duration;
        transform().SetLocalScale(
            {_animationCurveX.Evaluate(at), _animationCurveY.Evaluate(at), _animationCurveZ.Evaluate(at)});
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends before the curves are sampled at 1, so full size is set here whatever values
    // they end on.
    transform().SetLocalScale(engine::Vec3::One());
}

REGISTER_COMPONENT(ShowAnimation);
REGISTER_ACTION(ShowAnimation, Show);

}  // namespace game
