// A door whose opening releases a scare figure: after a delay the leaves swing
// open without the door sound, the blockers switch off only once the leaves are
// fully open, and after another delay the figure sets off. It does all of that
// once, however often its action moment comes.
#pragma once

#include "game/world/DoorInteractItem.h"
#include "game/world/Scrimer.h"

namespace game {

class ScrimerDoor final : public DoorInteractItem {
public:
    static void DeclareFields(engine::Fields<ScrimerDoor>& f);

protected:
    engine::Routine OpenDoorCO() override;

private:
    engine::Handle<Scrimer> _scrimer;
    float _delayOpenDoor = 0.0f;
    float _delayScreamer = 0.0f;
    bool _opening = false;
};

}  // namespace game
