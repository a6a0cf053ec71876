/*
 * Numbers the doors by their place in the list and opens the one that follows the saved level.
 * Init has to run before CurDoor or ActivateDoor, since it sets the index they use.
 */
#include "game/flow/DoorsManager.h"

#include "game/flow/GameData.h"
#include "game/ui/LevelMarkers.h"
#include "game/world/LevelDoor.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void DoorsManager::DeclareFields(engine::Fields<DoorsManager>& f) {
    f("_doors", &DoorsManager::_doors);
}

int DoorsManager::SavedLevelNumber() {
    const GameData* data = GameData::Instance();
    // Without game data this value makes the current index 0, the first door.
    return data ? data->LevelNumber() : kFirstDoorLevel - 1;
}

void DoorsManager::Init(engine::Handle<Curtain> curtain) {
    for (std::size_t i = 0; i < _doors.size(); ++i)
        if (auto* door = _doors[i].Get()) door->Init(static_cast<int>(i) + kFirstDoorLevel, curtain);
    // A saved level equal to kFirstDoorLevel gives index 1, the door numbered one level higher.
    _currentIndex = SavedLevelNumber() - (kFirstDoorLevel - 1);
}

LevelDoor* DoorsManager::DoorAt(int index) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. Past the
    // last door the result is null and ActivateDoor does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= _doors.size()) return nullptr;
    return _doors[static_cast<std::size_t>(index)].Get();
}

LevelDoor* DoorsManager::CurDoor() const {
    return DoorAt(_currentIndex);
}

void DoorsManager::ActivateDoor() {
    SwitchDoor(_currentIndex);
}

void DoorsManager::SwitchDoor(int index) {
    if (auto* door = DoorAt(index)) door->Activate();
}

REGISTER_COMPONENT(DoorsManager);

}  // namespace game
