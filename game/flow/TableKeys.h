// The lobby's key table: one slot per completed lobby level. Touching it
// places the next key and reveals the next level's door; from the finish
// number on it runs the end sequence instead: every door swings open with its
// ghost, and the final door unlocks.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class DoorsManager;
class FinishGameDoor;
class KeyTable;
class KeyUI;
class LevelDoor;

class TableKeys final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<TableKeys>& f);

    // Shows the keys already placed: one per lobby level completed.
    void Init(engine::Handle<DoorsManager> doors, engine::Handle<KeyUI> keyUI,
              engine::Handle<engine::FloatingJoystick> joystick);
    void ActivateKey();
    void FinishGame();

    int NumberFinishGame() const { return _numberFinishGame; }

private:
    engine::Routine ActivateKeyCO();
    engine::Routine FinishGameCO();
    // What both sequences start with: input and the table off, the next key dropped into its slot.
    void PlaceKey();
    void ShowSlot(int index, bool shown) const;

    std::vector<engine::Handle<KeyTable>> _keys;
    std::vector<engine::Handle<engine::GameObject>> _selected;
    std::vector<engine::Handle<LevelDoor>> _doors;
    engine::Handle<FinishGameDoor> _finishGameDoor;
    engine::Handle<engine::GameObject> _finishCamera;
    int _numberFinishGame = 20;

    int _placedCount = 0;
    engine::Handle<engine::Collider> _collider;
    engine::Handle<DoorsManager> _doorsManager;
    engine::Handle<KeyUI> _keyUI;
    engine::Handle<engine::FloatingJoystick> _joystick;
};

}  // namespace game
