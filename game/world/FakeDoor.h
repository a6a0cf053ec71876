// A door that plays a trick: at its pipeline's action moment it swings open
// like any door, then slams its leaves shut and slides itself away by a set
// offset, opening (or closing) another way. The blockers stay on while the
// leaves swing.
#pragma once

#include "game/world/DoorInteractItem.h"
#include "platform/motion/AnimationCurve.h"

namespace game {

class FakeDoor final : public DoorInteractItem {
public:
    static void DeclareFields(engine::Fields<FakeDoor>& f);

protected:
    engine::Routine OpenDoorCO() override;

private:
    engine::Routine CloseDoorCO();

    float _durationClose = 0.3f;
    // In the parent's space.
    engine::Vec3 _move;
    // Without keys the slam uses the tweens' default ease.
    engine::AnimationCurve _closeAC;
};

}  // namespace game
