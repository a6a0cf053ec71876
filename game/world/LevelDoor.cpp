/*
 * Runs a lobby door that leads to a numbered level. Init labels it and locks it, Activate shows it
 * off on camera and unlocks it, and StartOpenDoor begins both the door's own opening and SwitchCO,
 * which lowers the curtain and loads the level.
 */
#include "game/world/LevelDoor.h"

#include <string>

#include "game/flow/ExtensionMethods.h"
#include "game/flow/LevelNames.h"
#include "game/flow/LoadAfterInterstitial.h"
#include "game/ui/LevelMarkers.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kCurtainWait = 3.0f;
constexpr float kLoadWait = 1.0f;
}  // namespace

void LevelDoor::DeclareFields(engine::Fields<LevelDoor>& f) {
    f.Inherit<DoorInteractItem>();
    f("_light", &LevelDoor::_light);
    f("_camera", &LevelDoor::_camera);
    f("_ghost", &LevelDoor::_ghost);
    f("_delayCamera", &LevelDoor::_delayCamera).Min(0).Unit("s");
    f("_delayLight", &LevelDoor::_delayLight).Min(0).Unit("s");
    f("_delayReturn", &LevelDoor::_delayReturn).Min(0).Unit("s");
    f("_numberText", &LevelDoor::_numberText);
}

void LevelDoor::Init(int number, engine::Handle<Curtain> curtain) {
    _number = number;
    _curtain = curtain;
    if (auto* text = _numberText.Get()) text->SetText(std::to_string(number));
    // The trigger stays off until ActivateCO turns it on. It is the one InteractItemBase::Init
    // stores, so that must have run first.
    DeactivateIntearct();
}

void LevelDoor::Activate() {
    StartRoutine(ActivateCO());
}

engine::Routine LevelDoor::ActivateCO() {
    // The delays add up: with 1, 2 and 3 s, the camera comes on at 1 s, the light and trigger at 3
    // s, and the camera goes off at 6 s.
    co_await engine::WaitSeconds(_delayCamera);
    em::Activate(_camera);
    co_await engine::WaitSeconds(_delayLight);
    em::Activate(_light);
    ActivateIntearct();
    engine::Log::Info("Lobby door " + std::to_string(_number) + " opens for use");
    co_await engine::WaitSeconds(_delayReturn);
    em::Deactivate(_camera);
}

void LevelDoor::StartOpenDoor(ITaskReceiver& taskReceiver) {
    DoorInteractItem::StartOpenDoor(taskReceiver);
    // Runs beside the opening without waiting for it: the curtain comes 3 s after the start and
    // the load request 1 s later.
    StartRoutine(SwitchCO());
}

engine::Routine LevelDoor::SwitchCO() {
    co_await engine::WaitSeconds(kCurtainWait);
    em::Activate(_curtain);
    co_await engine::WaitSeconds(kLoadWait);
    // Stops running tweens before the scene they act on is replaced.
    engine::Tweens::KillAll();
    // The callback may come after the door is gone, so it holds a handle instead of a bare pointer
    // and loads nothing if the door no longer exists.
    LoadAfterInterstitial([door = engine::Handle<LevelDoor>(this)] {
        if (LevelDoor* live = door.Get()) live->LoadLevel();
    });
}

// Swings the leaves without starting SwitchCO, so no level is loaded.
void LevelDoor::ForcedOpen() {
    SwingLeavesOpen();
}

void LevelDoor::ActivateGhost() {
    em::Activate(_ghost);
}

void LevelDoor::LoadLevel() {
    engine().LoadScene(LevelSceneName(_number));
}

REGISTER_COMPONENT(LevelDoor);

}  // namespace game
