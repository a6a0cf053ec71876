/*
 * Turns trigger contacts into calls on other components. Init stores the handles and subscribes to
 * the character's death. OnTriggerEnter then looks up the kinds of interactable on the touched
 * object and passes each usable kind through UseOrHint with a closure that starts it. Those
 * closures capture locals by reference, which works because UseOrHint runs them before it returns
 * and keeps no copy.
 */
#include "game/player/CharacterInteract.h"

#include "game/player/Character.h"
#include "game/player/CharacterInventory.h"
#include "game/player/CharacterPush.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/ui/MessageUI.h"
#include "game/world/CollectableInteractItem.h"
#include "game/world/DoorInteractItem.h"
#include "game/world/Note.h"
#include "game/world/PushedObject.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void CharacterInteract::Init(Character& character, engine::Handle<CharacterTaskReceiver> taskReceiver,
                             engine::Handle<MessageUI> messageUI, engine::Handle<CharacterPush> push) {
    _character = &character;
    _taskReceiver = taskReceiver;
    _messageUI = messageUI;
    _push = push;
    _collider = GetComponent<engine::Collider>();
    character.onDie.Subscribe(this, &CharacterInteract::Die);
}

void CharacterInteract::Die() {
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
}

// Without a message UI a usable item still starts, and an unusable one is passed over silently.
void CharacterInteract::UseOrHint(InteractItemBase& item, const std::function<void()>& start) {
    auto* hint = _messageUI.Get();
    if (item.CanInteract()) {
        if (hint) hint->HideMessage();
        start();
    } else if (hint) {
        hint->ShowMessage(item.GetDependentMessage());
    }
}

// Every kind the other object carries acts, so a usable door, pick-up or note is
// started by its own start and then again by the generic one.
void CharacterInteract::OnTriggerEnter(engine::Collider& other) {
    // Both handles are needed before anything happens, so a touch before Init has no effect, not
    // even for a pushable, which uses neither.
    auto* receiver = _taskReceiver.Get();
    auto* character = _character.Get();
    if (!receiver || !character) return;
    engine::GameObject& object = other.gameObject();
    auto* inventory = character->CharacterInventory();

    // An owned kind is filtered out before UseOrHint, so this branch shows no hint for it either.
    if (auto* pickUp = object.GetComponent<CollectableInteractItem>();
        pickUp && inventory && !inventory->CheckHasItem(pickUp->itemType()))
        UseOrHint(*pickUp, [&] { pickUp->Equip(*receiver, *inventory); });
    if (auto* door = object.GetComponent<DoorInteractItem>())
        UseOrHint(*door, [&] { door->StartOpenDoor(*receiver); });
    if (auto* item = object.GetComponent<InteractItemBase>())
        UseOrHint(*item, [&] { item->StartInteract(*receiver); });
    if (auto* note = object.GetComponent<Note>()) UseOrHint(*note, [&] { note->StartShow(*receiver); });
    // Pushables have no CanInteract test here; SetTarget itself refuses one while a push is
    // running.
    if (auto* pushable = object.GetComponent<PushedObject>())
        if (auto* push = _push.Get()) push->SetTarget(*pushable);
}

REGISTER_COMPONENT(CharacterInteract);

}  // namespace game
