// A door locked by a digit code. Walking into it stops the player and opens
// the level's keypad with the door's code; when the keypad closes, the door
// that opened it runs its pipeline if the code was entered (or skipped), and
// otherwise gives the player control back, to walk out and in again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/DoorInteractItem.h"

namespace game {

class Character;
class CharacterTaskReceiver;
class CodeDoorUI;
class CodeUI;

class CodeDoor final : public DoorInteractItem {
public:
    static void DeclareFields(engine::Fields<CodeDoor>& f);

    using DoorInteractItem::Init;
    // After the interactable's own Init: the keypad, the player, and the code text built from `_numbers`.
    void Init(engine::Handle<CodeDoorUI> codeDoorUI, Character& character, engine::Handle<CodeUI> codeUI);
    // Only keeps the receiver for the pipeline; the keypad decides whether the door opens.
    void StartInteract(ITaskReceiver& taskReceiver) override;
    void StartOpenDoor(ITaskReceiver& taskReceiver) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The keypad's onHide.
    void CheckApplied();
    // Opens the keypad as a touch would, whether or not the door can be used.
    void DebugShow();

    const std::string& Number() const { return _number; }

private:
    std::vector<std::int32_t> _numbers;
    std::string _number;
    engine::Handle<CodeDoorUI> _keypad;
    engine::Handle<CharacterTaskReceiver> _characterReceiver;
    ReceiverRef _pipelineReceiver;
    // This door opened the keypad that is showing.
    bool _asking = false;
};

}  // namespace game
