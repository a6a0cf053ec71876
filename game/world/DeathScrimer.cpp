/*
 * Start makes the figure's material visible, and SetTarget starts DamageCO, which times the
 * attack. Unless _dontRotate is set, DamageCO also starts RotateCO, which turns the figure a
 * little each frame. The two routines share _target and _rotation, so DamageCO fills both before
 * the turning begins.
 */
#include "game/world/DeathScrimer.h"

#include "game/audio/SoundService.h"
#include "game/flow/ExtensionMethods.h"
#include "platform/animation/Renderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace game {

namespace {
constexpr float kDeadlyDamage = 1000000.0f;
// Each frame the turn closes this many times the physics step length of the gap.
constexpr float kTurnRate = 5.0f;
// Nearer than this the figure has no direction to turn to.
constexpr float kNoDistance = 0.00001f;
}  // namespace

void DeathScrimer::DeclareFields(engine::Fields<DeathScrimer>& f) {
    f("_effect", &DeathScrimer::_effect);
    f("_delayDamage", &DeathScrimer::_delayDamage).Min(0).Unit("s");
    f("_dontRotate", &DeathScrimer::_dontRotate);
}

void DeathScrimer::Start() {
    auto* renderer = gameObject().GetComponentInChildren<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("DeathScrimer '" + gameObject().name() + "' has no renderer to show");
        return;
    }
    renderer->material().SetFloat(engine::Material::kFadeProperty, engine::Material::kFadeVisible);
}

void DeathScrimer::SetTarget(Character& character, Health& health) {
    StartRoutine(DamageCO(engine::Handle<Character>(character), engine::Handle<Health>(health)));
}

// Takes handles because it runs on after SetTarget has returned: if the health is gone when the
// delay ends, no blow is dealt.
engine::Routine DeathScrimer::DamageCO(engine::Handle<Character> character, engine::Handle<Health> health) {
    ExtensionMethods::Activate(_effect);
    // Taken afresh for each attack, so the turn starts from where the figure faces now and not
    // from an old or default rotation.
    _rotation = transform().rotation();
    _target = ExtensionMethods::ObjectOf(character);
    if (!_dontRotate) StartRoutine(RotateCO());
    // The delay is split into two equal waits around the cry: with the default of 0.3 s, the sound
    // comes after about 0.15 s and the blow after about 0.3 s.
    co_await engine::WaitSeconds(_delayDamage * 0.5f);
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::GhostAttack);
    co_await engine::WaitSeconds(_delayDamage * 0.5f);
    if (auto* target = health.Get()) target->Damaged(kDeadlyDamage);
    // Also ends RotateCO, whose loop would otherwise go on for as long as the target exists and
    // this component is enabled.
    StopAllRoutines();
}

engine::Routine DeathScrimer::RotateCO() {
    while (_target && enabled()) {
        Rotate();
        co_await engine::NextFrame();
    }
}

void DeathScrimer::Rotate() {
    auto* target = _target.Get();
    if (!target) return;
    engine::Vec3 offset = target->transform().position() - transform().position();
    if (offset.Magnitude() <= kNoDistance) return;
    // Each step closes a share of the gap that is left, so the turn slows as it nears the target.
    // With a physics step of 0.02 s the share is 0.02 * 5 = 0.1, and a gap of 90 degrees becomes
    // 81, then 72.9.
    _rotation = engine::Quat::Slerp(_rotation, engine::Quat::LookRotation(offset.Normalized()),
                                    engine::Time::fixedDeltaTime() * kTurnRate);
    transform().SetRotation(_rotation);
}

REGISTER_COMPONENT(DeathScrimer);

}  // namespace game
