/*
 * Ends the story part of the game at a door. Activate opens the way, the player's entry into the
 * trigger starts FinishCO, and that stores endless mode and brings up the end screen. The button
 * on that screen, wired in Start, then asks the Game for a random level.
 */
#include "game/world/FinishGameDoor.h"

#include "game/flow/ExtensionMethods.h"
#include "game/flow/Game.h"
#include "game/flow/PrefsKeys.h"
#include "game/player/CharacterInteract.h"
#include "game/world/DoorLeaves.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/storage/Prefs.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kOpenDuration = 1.0f;
constexpr float kHideCharacterWait = 0.6f;
}  // namespace

void FinishGameDoor::DeclareFields(engine::Fields<FinishGameDoor>& f) {
    f("_game", &FinishGameDoor::_game);
    f("_goToInfinityModeButton", &FinishGameDoor::_goToInfinityModeButton);
    f("_finishGameUI", &FinishGameDoor::_finishGameUI);
    f("_chain", &FinishGameDoor::_chain);
    f("_character", &FinishGameDoor::_character);
    f("_doors", &FinishGameDoor::_doors);
    f("_openRotates", &FinishGameDoor::_openRotates);
}

void FinishGameDoor::Start() {
    _collider = GetComponent<engine::Collider>();
    // Tied to this door: the listener goes when the door does.
    if (auto* button = _goToInfinityModeButton.Get()) {
        button->onClick.Subscribe(*this, [this] {
            // The Game is looked up at the click, not when subscribing, so a click does nothing if
            // it is gone by then.
            if (Game* game = _game.Get()) game->LoadRandomLevel();
        });
    }
}

void FinishGameDoor::Activate() {
    em::Deactivate(_chain);
    SwingLeavesOpen(_doors, _openRotates, kOpenDuration, gameObject().name());
}

void FinishGameDoor::OnTriggerEnter(engine::Collider& other) {
    // Other objects may cross the trigger; only one carrying CharacterInteract finishes the game.
    if (!other.gameObject().HasComponent<CharacterInteract>()) return;
    StartRoutine(FinishCO());
}

engine::Routine FinishGameDoor::FinishCO() {
    // Switched off before anything else so that a second entry does not run the ending again.
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    engine::Prefs::SetInt(PREFS_ENDLESS_MODE, 1);
    engine::Log::Info("The game is finished: endless mode from now on");
    em::Activate(_finishGameUI);
    // The end screen is already up during this wait, so the character disappears 0.6 s behind it.
    co_await engine::WaitSeconds(kHideCharacterWait);
    em::Deactivate(_character);
}

REGISTER_COMPONENT(FinishGameDoor);

}  // namespace game
