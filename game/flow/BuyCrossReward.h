// The reward button that buys the protective cross: a shield on the player's
// health that the next death check uses up instead of dying. A bought cross
// is saved and applied again in every level until it is used up.
#pragma once

#include "game/flow/RewardBase.h"

namespace game {

class Health;

class BuyCrossReward final : public RewardBase {
public:
    static void DeclareFields(engine::Fields<BuyCrossReward>& f);

    void Init() override;
    void Ready() override;
    void Apply() override;

    void SetHealthTarget(engine::Handle<Health> health) { _health = health; }
    void ActivateCross();
    void DeactivateCross();
    // The shield was used up.
    void ResetState();
    bool IsActive() const { return _active; }

private:
    engine::Routine ReturnButton();

    bool _once = false;
    float _delayReset = 0.0f;
    engine::Handle<engine::GameObject> _sphere;
    engine::Handle<engine::GameObject> _cross;
    engine::Handle<Health> _health;
    bool _active = false;
};

}  // namespace game
