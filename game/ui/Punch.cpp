/*
 * Plays a scale punch on a target object. StartPunch() and StartPowerPunch go through
 * PunchAfterCooldown, which checks the time and resets the scale, while StartPunch(float) goes
 * straight to Begin. They share _tween, so a new punch replaces the running one.
 */
#include "game/ui/Punch.h"

#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
constexpr int kVibrato = 10;
constexpr float kElasticity = 1.0f;
constexpr float kPowerFactor = 2.0f;
}  // namespace

void Punch::DeclareFields(engine::Fields<Punch>& f) {
    f("_target", &Punch::_target);
    f("_duration", &Punch::_duration).Min(0).Unit("s");
    f("_reload", &Punch::_reload).Min(0).Unit("s");
    f("power", &Punch::power);
}

void Punch::StartPunch() {
    PunchAfterCooldown(power);
}

void Punch::StartPowerPunch() {
    PunchAfterCooldown(power * kPowerFactor);
}

void Punch::StartPunch(float duration) {
    auto* target = _target.Get();
    if (!target) return;
    _tween.Kill();
    Begin(target->transform(), power, duration);
}

void Punch::PunchAfterCooldown(engine::Vec3 strength) {
    auto* target = _target.Get();
    if (!target) {
        engine::Log::Error("Punch on '" + gameObject().name() + "' has no _target");
        return;
    }
    // With a _reload of 0.5, a punch at 2.0 s makes calls before 2.5 s do nothing, and the running
    // punch plays on.
    if (engine::Time::time() < _nextAllowedTime) return;
    _tween.Kill();
    _nextAllowedTime = engine::Time::time() + _reload;
    // Clears what an interrupted punch left of its swing, so repeated punches do not drift from
    // full size.
    target->transform().SetLocalScale(engine::Vec3::One());
    Begin(target->transform(), strength, _duration);
}

void Punch::Begin(engine::Transform& target, engine::Vec3 strength, float duration) {
    // Completion sets the scale to exactly one, through a handle because the target may be
    // destroyed by then.
    _tween = engine::Tweens::PunchScale(target, strength, duration, kVibrato, kElasticity)
                 .OnComplete([punched = engine::Handle<engine::GameObject>(&target.gameObject())] {
                     if (auto* live = punched.Get()) live->transform().SetLocalScale(engine::Vec3::One());
                 });
}

REGISTER_COMPONENT(Punch);
REGISTER_ACTION(Punch, StartPunch);
REGISTER_ACTION(Punch, StartPowerPunch);

}  // namespace game
