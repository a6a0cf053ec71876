// Chases the target the finder reported, swings at it once within reach,
// turning to face it, and strikes at a set point of the attack clip. At the end
// of each swing it stays while the target is within 1.3 m and chases again
// otherwise. The target's death, or its disappearance, sends the enemy idle.
// The finder is off while the state is active.
#pragma once

#include "game/ai/AIStateBase.h"
#include "game/audio/SoundId.h"
#include "game/player/Health.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class AttackAIState final : public AIStateBase {
public:
    static constexpr float kDamage = 1000.0f;
    static constexpr float kAttackReach = 1.3f;

    static void DeclareFields(engine::Fields<AttackAIState>& f);

    // Also puts the strike and the end of the swing on the attack clip.
    void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) override;
    void Enter() override;
    void Exit() override;
    std::string MissingContent(bool hasClipPlayer) const override;

    // Called by the brain before it changes to this state; listens to the target's death.
    void SetTarget(engine::GameObject* target);
    void MoveFinished();
    void StartAttack();
    void Rotate();
    // The strike and the end of the swing, from the attack clip; ignored while not active.
    void Attack();
    void EndAttack();
    bool CheckCanAttack() const;
    void StopAttack() { StopAllRoutines(); }
    void TargetDeath();

    engine::GameObject* Target() const { return _target.Get(); }

    void OnDestroy() override;

private:
    engine::Routine RotateCO();
    void Chase();
    void ForgetTargetHealth();

    float _rotationSpeed = 3.0f;
    float _animationAttackPercent = 0.5f;
    float _animationFinishPercent = 0.99f;
    engine::ClipTransition _animationAttack;
    SoundId _attack = SoundId::ButtonUniversal;

    engine::Handle<engine::GameObject> _target;
    engine::Handle<Health> _targetHealth;
    engine::Subscription _deathSubscription;
    engine::Quat _rotation;
};

}  // namespace game::AI
