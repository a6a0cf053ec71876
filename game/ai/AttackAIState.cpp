/*
 * Runs the loop of chasing and swinging. Entry starts a move, the mover's callback leads through
 * MoveFinished to StartAttack, and the clip's two events then call Attack and EndAttack. EndAttack
 * chooses between staying, chasing again and going idle, while a routine turns the enemy during
 * the swing. SetTarget has to come before entry, since Chase moves towards the stored target at
 * once.
 */
#include "game/ai/AttackAIState.h"

#include "game/ai/AIBrain.h"
#include "game/ai/IdleAIState.h"
#include "game/audio/SoundService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace game::AI {

using engine::Vec3;

void AttackAIState::DeclareFields(engine::Fields<AttackAIState>& f) {
    f("_rotationSpeed", &AttackAIState::_rotationSpeed);
    f("_animationAttackPercent", &AttackAIState::_animationAttackPercent).Min(0).Max(1);
    f("_animationFinishPercent", &AttackAIState::_animationFinishPercent).Min(0).Max(1);
    f("_animationAttack", &AttackAIState::_animationAttack);
    f("_attack", &AttackAIState::_attack);
}

void AttackAIState::Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) {
    AIStateBase::Init(brain, clipPlayer);
    if (!_animationAttack.clip) return;
    // With the default fields the strike comes at 0.5 of the clip and the end of the swing at
    // 0.99, so damage is dealt before the next step is chosen.
    _animationAttack.events.Add(_animationAttackPercent, *this, [this] { Attack(); });
    _animationAttack.events.Add(_animationFinishPercent, *this, [this] { EndAttack(); });
}

std::string AttackAIState::MissingContent(bool hasClipPlayer) const {
    if (!hasClipPlayer) return "needs a clip player on its object or an active child";
    if (!_animationAttack.clip) return "has no attack clip (_animationAttack)";
    return {};
}

// The old subscription is dropped first; otherwise the death of an earlier target would end the
// hunt for the new one. A null target leaves nothing subscribed.
void AttackAIState::SetTarget(engine::GameObject* target) {
    ForgetTargetHealth();
    _target = target;
    _targetHealth = target ? target->GetComponentInChildren<Health>() : nullptr;
    if (auto* health = _targetHealth.Get())
        _deathSubscription = health->onDie.Subscribe(*this, [this] { TargetDeath(); });
}

void AttackAIState::ForgetTargetHealth() {
    if (auto* health = _targetHealth.Get(); health && _deathSubscription)
        health->onDie.Unsubscribe(_deathSubscription);
    _deathSubscription = {};
    _targetHealth.Reset();
}

void AttackAIState::Enter() {
    AIStateBase::Enter();
    if (engine::GameObject* target = _target.Get()) _targetHealth = target->GetComponentInChildren<Health>();
    // Switching the finder off also clears its target, so after Exit switches it on again it can
    // report the same object once more.
    if (AIBrain* brain = Brain()) brain->DeativateFindEnemy();
    Chase();
}

void AttackAIState::Exit() {
    AIStateBase::Exit();
    StopAllRoutines();
    if (AIBrain* brain = Brain()) brain->ActivateFindEnemy();
}

void AttackAIState::Chase() {
    AIBrain* brain = Brain();
    if (!brain) return;
    // The callback may outlive this component, so it holds a handle and checks it instead of
    // capturing this.
    engine::Handle<AttackAIState> self = this;
    brain->StartMove(_target, [self] {
        if (auto* attack = self.Get()) attack->MoveFinished();
    });
}

void AttackAIState::MoveFinished() {
    if (AIBrain* brain = Brain()) brain->FinishMove();
    StartAttack();
}

void AttackAIState::StartAttack() {
    PlayClip(_animationAttack);
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(_attack);
    // Rotate turns onward from _rotation, so it must hold the current facing before the routine
    // starts.
    _rotation = transform().rotation();
    StartRoutine(RotateCO());
}

engine::Routine AttackAIState::RotateCO() {
    while (_target && enabled()) {
        Rotate();
        co_await engine::NextFrame();
    }
}

void AttackAIState::Rotate() {
    engine::GameObject* target = _target.Get();
    if (!target) return;
    Vec3 direction = (target->transform().position() - transform().position()).Normalized();
    // A direction without length, as when both stand on one point, gives nothing to look along.
    if (direction.Magnitude() < 0.01f) return;
    _rotation = engine::Quat::Slerp(_rotation, engine::Quat::LookRotation(direction, Vec3::Up()),
                                    engine::Time::fixedDeltaTime() * _rotationSpeed);
    transform().SetRotation(_rotation);
}

// A clip event can arrive after the state was left, hence the check. If the strike kills,
// TargetDeath changes the state and the later EndAttack of that swing is ignored.
void AttackAIState::Attack() {
    if (!IsActive()) return;
    if (auto* health = _targetHealth.Get()) health->Damaged(kDamage);
}

void AttackAIState::EndAttack() {
    if (!IsActive()) return;
    AIBrain* brain = Brain();
    if (!_target) {
        if (brain) brain->ChangeState<IdleAIState>();
        return;
    }
    // A target 1.2 m away keeps the enemy here; at exactly 1.3 m it counts as out of reach and is
    // chased.
    if (CheckCanAttack()) return;
    // StartAttack starts a new turning routine on arrival, so the running one must end or two
    // would turn the enemy.
    StopAllRoutines();
    Chase();
}

bool AttackAIState::CheckCanAttack() const {
    engine::GameObject* target = _target.Get();
    return target && Vec3::Distance(transform().position(), target->transform().position()) < kAttackReach;
}

void AttackAIState::TargetDeath() {
    ForgetTargetHealth();
    _target.Reset();
    AIBrain* brain = Brain();
    if (!brain) return;
    // Ends a chase still under way, as the target may die before the enemy reaches it.
    brain->FinishMove();
    brain->ChangeState<IdleAIState>();
}

void AttackAIState::OnDestroy() {
    ForgetTargetHealth();
}

REGISTER_COMPONENT(AttackAIState);

}  // namespace game::AI
