// Numbers the lobby's doors (the first leads to level 6) and knows the door
// of the next level to play, from the saved level number.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class Curtain;
class LevelDoor;

class DoorsManager final : public engine::Component {
public:
    static constexpr int kFirstDoorLevel = 6;

    static void DeclareFields(engine::Fields<DoorsManager>& f);
    // The last completed level; without saved progress (a test lobby) the one before the first door.
    static int SavedLevelNumber();

    void Init(engine::Handle<Curtain> curtain);
    // Reveals the current door; nothing when there is none.
    void ActivateDoor();
    // Reveals the door at `index`; nothing for an index outside the doors.
    void SwitchDoor(int index);
    // None when the saved level number has no door: before the first, or past the last.
    LevelDoor* CurDoor() const;
    const std::vector<engine::Handle<LevelDoor>>& Doors() const { return _doors; }

private:
    LevelDoor* DoorAt(int index) const;

    std::vector<engine::Handle<LevelDoor>> _doors;
    int _currentIndex = 0;
};

}  // namespace game
