/*
 * Runs the lobby's key table from the saved level number. Init has to come first, since it stores
 * the handles and the slot count that the two routines rely on. ActivateKey then chooses between a
 * door reveal and the end sequence. Both begin with PlaceKey, which takes the joystick away, and
 * both give it back as their last step.
 */
#include "game/flow/TableKeys.h"

#include "game/flow/DoorsManager.h"
#include "game/flow/ExtensionMethods.h"
#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "game/ui/LevelMarkers.h"
#include "game/world/FinishGameDoor.h"
#include "game/world/KeyTable.h"
#include "game/world/LevelDoor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/storage/Prefs.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kDoorRevealWait = 1.2f;
constexpr float kInputBackWait = 2.7f;
constexpr float kFinishCameraWait = 1.0f;
constexpr float kDoorsOpenWait = 0.7f;
constexpr float kDoorStepWait = 0.15f;
constexpr float kGhostsWait = 0.5f;
constexpr float kGhostStepWait = 0.01f;

// The keys on the table once `levelNumber` is completed: one per lobby level up to it.
int KeysFor(int levelNumber) { return levelNumber - (DoorsManager::kFirstDoorLevel - 1); }

// Gives null both for an index outside the list and for a handle whose object is gone, so callers
// need a single test.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}
}  // namespace

void TableKeys::DeclareFields(engine::Fields<TableKeys>& f) {
    f("_keys", &TableKeys::_keys);
    f("_selected", &TableKeys::_selected);
    f("_doors", &TableKeys::_doors);
    f("_finishGameDoor", &TableKeys::_finishGameDoor);
    f("_finishCamera", &TableKeys::_finishCamera);
    f("_numberFinishGame", &TableKeys::_numberFinishGame);
}

void TableKeys::Init(engine::Handle<DoorsManager> doors, engine::Handle<KeyUI> keyUI,
                     engine::Handle<engine::FloatingJoystick> joystick) {
    _doorsManager = doors;
    _keyUI = keyUI;
    _joystick = joystick;
    _collider = GetComponent<engine::Collider>();
    // Levels below kFirstDoorLevel give zero or less, and the loop below then hides all slots.
    _placedCount = KeysFor(DoorsManager::SavedLevelNumber());
    // The end sequence places the key of the finish level itself.
    if (static_cast<int>(_keys.size()) < KeysFor(_numberFinishGame) + 1)
        engine::Log::Warning("Key table '" + gameObject().name() + "' has " + std::to_string(_keys.size()) +
                             " slots, too few for its last key at level " +
                             std::to_string(_numberFinishGame));
    // With 3 keys placed, slots 0 to 2 are shown and slot 3 stays hidden as the one PlaceKey fills
    // next.
    for (int k = 0; k < static_cast<int>(_keys.size()); ++k) {
        if (auto* slot = At(_keys, k)) slot->Init();
        ShowSlot(k, k < _placedCount);
    }
}

void TableKeys::ShowSlot(int index, bool shown) const {
    if (auto* slot = At(_keys, index)) shown ? em::Activate(slot) : em::Deactivate(slot);
    if (auto* highlight = At(_selected, index)) shown ? em::Activate(highlight) : em::Deactivate(highlight);
}

// With _numberFinishGame at 20, a saved level of 19 reveals a door and 20 starts the end sequence.
void TableKeys::ActivateKey() {
    if (DoorsManager::SavedLevelNumber() < _numberFinishGame) {
        StartRoutine(ActivateKeyCO());
    } else {
        FinishGame();
    }
}

void TableKeys::FinishGame() {
    StartRoutine(FinishGameCO());
}

// Fills the slot at _placedCount, the first one Init left hidden, and does not advance the count.
// The collider is not switched on again by either routine.
void TableKeys::PlaceKey() {
    if (auto* joystick = _joystick.Get()) {
        joystick->Reset();
        em::Deactivate(joystick);
    }
    em::Deactivate(_keyUI);
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    if (auto* slot = At(_keys, _placedCount)) slot->Apply();
    if (auto* highlight = At(_selected, _placedCount)) em::Activate(highlight);
}

engine::Routine TableKeys::ActivateKeyCO() {
    auto* manager = _doorsManager.Get();
    // The door's scene is stored before the first wait, so the entry is already there if the lobby
    // is left during the reveal.
    if (LevelDoor* door = manager ? manager->CurDoor() : nullptr)
        engine::Prefs::SetString(PREFS_RESUME_SCENE, LevelSceneName(door->Number()));
    PlaceKey();
    co_await engine::WaitSeconds(kDoorRevealWait);
    // Read from the handle again, because the manager may have been destroyed during the wait.
    if (auto* live = _doorsManager.Get()) live->ActivateDoor();
    co_await engine::WaitSeconds(kInputBackWait);
    // Input returns 1.2 + 2.7 = 3.9 s after the key is placed.
    em::Activate(_joystick);
}

engine::Routine TableKeys::FinishGameCO() {
    PlaceKey();
    engine::Log::Info("The lobby's end: every door opens");
    co_await engine::WaitSeconds(kFinishCameraWait);
    em::Activate(_finishCamera);
    co_await engine::WaitSeconds(kDoorsOpenWait);
    // The loop holds its place in _doors across the waits, so the list must not change while it
    // runs. A door that is gone still takes its 0.15 s.
    for (const auto& handle : _doors) {
        if (auto* door = handle.Get()) door->ForcedOpen();
        co_await engine::WaitSeconds(kDoorStepWait);
    }
    if (auto* finalDoor = _finishGameDoor.Get()) finalDoor->Activate();
    co_await engine::WaitSeconds(kGhostsWait);
    for (const auto& handle : _doors) {
        if (auto* door = handle.Get()) door->ActivateGhost();
        co_await engine::WaitSeconds(kGhostStepWait);
    }
    em::Activate(_joystick);
}

REGISTER_COMPONENT(TableKeys);

}  // namespace game
