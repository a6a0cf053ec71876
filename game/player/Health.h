// Hit points clamped to [0, max] with slow regeneration, events on every
// change, death, quiet removal, resurrection, and a one-hit shield that saves
// the owner from the change that would have emptied the health.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"

namespace game {

class BuyCrossReward;

class Health : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Health>& f);

    engine::Event<float> onUpdatePercentHealth;
    engine::Event<float> onUpdateHealth;
    engine::Event<> onDie;
    engine::Event<> onDestroy;
    engine::Event<> onResurrection;

    // Full health and regeneration; the clip player plays the death clip.
    virtual void Init(engine::Handle<engine::ClipPlayer> clipPlayer);
    virtual void ActivateRegen();
    virtual void SetHealth(float value);
    virtual engine::Routine RegenCoroutine();
    virtual void DeactivateRegen();
    virtual void CheckDie();
    virtual void SetPercentHealth(float percent);
    // Takes `_debugPercent` percent of the maximum.
    virtual void DebugTakeDamage();
    virtual void Damaged(float damage);
    virtual void Die();
    // The current value is left as it is, even above the new maximum.
    virtual void SetMaxHealth(float value);
    virtual void UpdateHealth(float add);
    virtual void Resurrection();
    // Removal without the death reaction: no sound, clip, hidden objects or onDie.
    virtual void ForceDie();
    void SetImmortal();
    // The cross reward that gave the shield hears when the shield is used up.
    void SetCrossReward(engine::Handle<BuyCrossReward> reward);

    float Percent() const;
    float CurrentHealth() const { return _curHealth; }
    float MaxHealth() const { return _maxHealth; }
    bool IsDie() const { return _life != Life::Alive; }
    bool IsImmortal() const { return _shield; }

private:
    enum class Life : std::uint8_t {
        Alive,
        Dead,     // Die: the death reaction ran
        Removed,  // ForceDie: gone without the death reaction
    };

    void Change(float value);
    void DestroyParent(float delaySeconds);

    bool _debug = false;
    bool _destroyOnDie = false;
    int _debugPercent = 10;
    bool _regenActivated = false;
    float _curHealth = 0.0f;
    float _maxHealth = 100.0f;
    float _regenHealth = 0.01f;
    engine::ClipTransition _dieAnimation;
    engine::Handle<engine::Collider> _collider;
    std::vector<engine::Handle<engine::GameObject>> _deactivateOnResurrection;
    std::vector<engine::Handle<engine::GameObject>> _deactivateOnDie;
    engine::Handle<engine::ParticleSystem> _immortalEffect;
    engine::Handle<engine::ParticleSystem> _lossImmortalEffect;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    bool _shield = false;
    Life _life = Life::Alive;
    engine::Handle<BuyCrossReward> _crossReward;
};

}  // namespace game
