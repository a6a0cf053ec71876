// A finder that watches one target through a view cone each frame while it is
// activated: in three dimensions, from the eye's position along its forward
// direction, and through walls (nothing tests what stands between).
#pragma once

#include "game/ai/FindEnemyTriggerBase.h"

namespace game::AI {

class SectorFindEnemyTrigger final : public FindEnemyTriggerBase {
public:
    static void DeclareFields(engine::Fields<SectorFindEnemyTrigger>& f);

    bool Init() override { return true; }
    void Update() override;
    // Beyond _distanceLost the target is reported lost; within _distanceVision and less than
    // half of _angleVision off the eye's forward direction it is reported seen.
    void SeeControl();

    engine::GameObject* Target() const { return _target.Get(); }

private:
    engine::Handle<engine::GameObject> _original;
    // The player character when unset.
    engine::Handle<engine::GameObject> _target;
    float _distanceLost = 0.0f;
    float _distanceVision = 0.0f;
    float _angleVision = 0.0f;
};

}  // namespace game::AI
