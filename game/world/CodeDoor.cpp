/*
 * Runs a door's pipeline once the keypad closes with its code applied. Init stores the keypad and
 * the player's receiver, subscribes CheckApplied to the closing and builds the code text. A touch
 * goes through DebugShow, which takes control from the player, sets _asking and shows the keypad;
 * CheckApplied then either gives control back or disables the trigger and starts the pipeline.
 */
#include "game/world/CodeDoor.h"

#include <utility>

#include "game/player/Character.h"
#include "game/player/CharacterInteract.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/ui/CodeDoorUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void CodeDoor::DeclareFields(engine::Fields<CodeDoor>& f) {
    f.Inherit<DoorInteractItem>();
    f("_numbers", &CodeDoor::_numbers);
    f("_number", &CodeDoor::_number);
}

void CodeDoor::Init(engine::Handle<CodeDoorUI> codeDoorUI, Character& character, engine::Handle<CodeUI>) {
    _keypad = codeDoorUI;
    _characterReceiver = character.CharacterTaskReceiver();
    if (auto* keypad = _keypad.Get()) {
        keypad->onHide.Subscribe(this, &CodeDoor::CheckApplied);
    } else {
        engine::Log::Error("Keypad door '" + gameObject().name() + "' found no keypad pop-up in the scene");
    }
    // Entries are joined as decimal text: with _number empty beforehand, 4, 0 and 7 give "407",
    // and the leading zero of 0, 4, 7 is kept as "047".
    for (std::int32_t part : _numbers) _number += std::to_string(part);
}

void CodeDoor::StartInteract(ITaskReceiver& taskReceiver) {
    _pipelineReceiver = ReceiverRef(&taskReceiver);
}

// Empty so that the base door's start cannot disable the trigger and run the pipeline before the
// keypad has been answered.
void CodeDoor::StartOpenDoor(ITaskReceiver&) {}

void CodeDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().HasComponent<CharacterInteract>() || !CanInteract()) return;
    DebugShow();
}

void CodeDoor::DebugShow() {
    auto* keypad = _keypad.Get();
    // Returns before control is taken away, since without a keypad no closing would give it back.
    if (!keypad) return;
    if (auto* receiver = _characterReceiver.Get()) {
        receiver->SwitchInputControl(false);
        receiver->SetAnimationTrigger(AnimationTriggerType::idle);
    }
    _asking = true;
    keypad->Show(_number);
}

void CodeDoor::CheckApplied() {
    // Every keypad door hears the one pop-up close; only the door that opened it answers.
    if (!std::exchange(_asking, false)) return;
    auto* keypad = _keypad.Get();
    if (!keypad || !keypad->Applied()) {
        if (auto* receiver = _characterReceiver.Get()) receiver->SwitchInputControl(true);
        return;
    }
    DisableTrigger();
    // The receiver kept by StartInteract is preferred; the player's own stands in when that handle
    // is empty.
    ITaskReceiver* receiver = _pipelineReceiver.Get();
    if (!receiver) receiver = _characterReceiver.Get();
    if (receiver) ActivatePipeline(*receiver);
}

REGISTER_COMPONENT(CodeDoor);

}  // namespace game
