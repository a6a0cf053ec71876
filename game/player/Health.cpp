/*
 * Every change of the hit points runs through Change, which clamps the value, raises both update
 * events and lets CheckDie decide what zero means. There either the shield is spent or Die runs;
 * ForceDie takes the owner out directly. Once _life is not Alive, changes are ignored until
 * Resurrection, which refills the health and restarts regeneration. Regeneration is a routine that
 * adds a little each frame through the same path.
 */
#include "game/player/Health.h"

#include "game/audio/SoundService.h"
#include "game/flow/BuyCrossReward.h"
#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kDestroyAfterDeathSeconds = 2.0f;
}

void Health::DeclareFields(engine::Fields<Health>& f) {
    f("_debug", &Health::_debug);
    f("_destroyOnDie", &Health::_destroyOnDie);
    f("_debugPercent", &Health::_debugPercent).Min(0).Max(100);
    f("_maxHealth", &Health::_maxHealth).Min(0);
    f("_regenHealth", &Health::_regenHealth).Unit("1/s");
    f("_dieAnimation", &Health::_dieAnimation);
    f("_collider", &Health::_collider);
    f("_deactivateOnResurrection", &Health::_deactivateOnResurrection);
    f("_deactivateOnDie", &Health::_deactivateOnDie);
    f("_immortalEffect", &Health::_immortalEffect);
    f("_lossImmortalEffect", &Health::_lossImmortalEffect);
}

void Health::Init(engine::Handle<engine::ClipPlayer> clipPlayer) {
    _clipPlayer = clipPlayer;
    SetHealth(_maxHealth);
    ActivateRegen();
}

void Health::ActivateRegen() {
    if (_regenActivated || _regenHealth == 0.0f) return;
    StartRoutine(RegenCoroutine());
}

engine::Routine Health::RegenCoroutine() {
    _regenActivated = true;
    // Clearing the flag does not stop the routine at once: the loop sees it when it next resumes,
    // and ends without adding more.
    while (_regenActivated) {
        UpdateHealth(_regenHealth * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void Health::DeactivateRegen() {
    _regenActivated = false;
}

void Health::SetHealth(float value) {
    Change(value);
}
void Health::Damaged(float damage) {
    Change(_curHealth - damage);
}
void Health::UpdateHealth(float add) {
    Change(_curHealth + add);
}

void Health::SetPercentHealth(float percent) {
    // Here percent is a fraction of the maximum, unlike _debugPercent: with a maximum of 100, 0.5
    // gives 50, while 50 would be clamped to full health.
    if (!IsDie()) SetHealth(_maxHealth * percent);
}

void Health::DebugTakeDamage() {
    Damaged(_maxHealth * static_cast<float>(_debugPercent) / 100.0f);
}

void Health::Change(float value) {
    if (IsDie()) return;
    // With 30 of 100 left, Damaged(45) arrives as -15 and is stored as 0. The clamp yields an
    // exact 0, which is why CheckDie can compare without a tolerance.
    _curHealth = engine::Clamp(value, 0.0f, _maxHealth);
    onUpdateHealth.Raise(_curHealth);
    onUpdatePercentHealth.Raise(Percent());
    CheckDie();
}

void Health::CheckDie() {
    if (_curHealth != 0.0f) return;
    // The shield goes only to the change that would have killed, so regeneration's
    // small changes leave a bought shield in place until it saves the owner.
    if (_shield) {
        em::Deactivate(_immortalEffect);
        // Switched off before on, because nothing in this class switches it off after an earlier
        // save.
        em::Deactivate(_lossImmortalEffect);
        em::Activate(_lossImmortalEffect);
        _shield = false;
        if (auto* reward = _crossReward.Get()) reward->ResetState();
        return;
    }
    Die();
}

void Health::Die() {
    StopAllRoutines();
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::PlayerDie);
    for (auto& object : _deactivateOnDie) em::Deactivate(object);
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    if (auto* player = _clipPlayer.Get(); player && _dieAnimation.clip) player->Play(_dieAnimation);
    // Set before onDie is raised, so listeners find IsDie() true and a health change they make is
    // ignored.
    _life = Life::Dead;
    _regenActivated = false;
    onDie.Raise();
    if (_destroyOnDie) DestroyParent(kDestroyAfterDeathSeconds);
}

void Health::ForceDie() {
    StopAllRoutines();
    _regenActivated = false;  // its routine is stopped, so a resurrection may start it again
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    _life = Life::Removed;
    onDestroy.Raise();
    if (_destroyOnDie) DestroyParent(0.0f);
}

void Health::SetMaxHealth(float value) {
    _maxHealth = value;
    // With 80 of 100 left, a new maximum of 50 raises 1.6 here; the next regeneration step then
    // clamps the health to 50.
    onUpdatePercentHealth.Raise(Percent());
}

void Health::Resurrection() {
    // Has to come first, since Change returns at once while the owner is not Alive and the refill
    // would be lost.
    _life = Life::Alive;
    SetHealth(_maxHealth);
    ActivateRegen();
    for (auto& object : _deactivateOnResurrection) em::Deactivate(object);
    onResurrection.Raise();
}

void Health::SetImmortal() {
    em::Activate(_immortalEffect);
    _shield = true;
}

void Health::SetCrossReward(engine::Handle<BuyCrossReward> reward) {
    _crossReward = reward;
    if (auto* cross = reward.Get()) cross->SetHealthTarget(this);
}

float Health::Percent() const {
    // A maximum of zero, which the field's range allows, reports 0 instead of dividing by it.
    return _maxHealth > 0.0f ? _curHealth / _maxHealth : 0.0f;
}

void Health::DestroyParent(float delaySeconds) {
    // The parent object is destroyed, not just the one holding this component, so at the top of
    // the hierarchy there is only a warning.
    engine::Transform* parent = transform().parent();
    if (!parent) {
        engine::Log::Warning("Health on '" + gameObject().name() + "' has no parent object to destroy");
        return;
    }
    engine().Destroy(parent->gameObject(), delaySeconds);
}

REGISTER_COMPONENT(Health);
REGISTER_ACTION(Health, DebugTakeDamage);

}  // namespace game
