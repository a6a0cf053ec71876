/*
 * Replaces the door's opening routine with a timed sequence: a delay, the swing, a wait as long as
 * the swing lasts, the blockers, a second delay and the figure's release. A missing figure is
 * logged only at the end, so the door still opens.
 */
#include "game/world/ScrimerDoor.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void ScrimerDoor::DeclareFields(engine::Fields<ScrimerDoor>& f) {
    f.Inherit<DoorInteractItem>();
    f("_scrimer", &ScrimerDoor::_scrimer);
    f("_delayOpenDoor", &ScrimerDoor::_delayOpenDoor).Min(0).Unit("s");
    f("_delayScreamer", &ScrimerDoor::_delayScreamer).Min(0).Unit("s");
}

engine::Routine ScrimerDoor::OpenDoorCO() {
    // Set before the first wait, so a call that comes during the delays also leaves at once.
    if (std::exchange(_opening, true)) co_return;
    co_await engine::WaitSeconds(_delayOpenDoor);
    SwingLeavesOpen();
    co_await engine::WaitSeconds(DurationOpen());
    SwitchBlockersOff();
    co_await engine::WaitSeconds(_delayScreamer);
    if (auto* scrimer = _scrimer.Get()) {
        scrimer->Activate();
    } else {
        engine::Log::Error("ScrimerDoor '" + gameObject().name() + "' has no figure to release (_scrimer)");
    }
}

REGISTER_COMPONENT(ScrimerDoor);

}  // namespace game
