// The player's trigger collider and the one place where touching the world
// turns into actions: a usable door, pick-up, note or other interactable is
// started on the player's task receiver, one that is not usable yet shows its
// hint, and a pushable prop is handed to the push. The exit and other parts of
// the world know the player by it. It switches itself off when the character
// dies.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

class Character;
class CharacterInventory;
class CharacterPush;
class CharacterTaskReceiver;
class InteractItemBase;
class MessageUI;

class CharacterInteract final : public engine::Component {
public:
    void Init(Character& character, engine::Handle<CharacterTaskReceiver> taskReceiver,
              engine::Handle<MessageUI> messageUI, engine::Handle<CharacterPush> push);
    void Die();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Starts the item with `start` when it can be used, else shows its hint.
    void UseOrHint(InteractItemBase& item, const std::function<void()>& start);

    engine::Handle<Character> _character;
    engine::Handle<CharacterTaskReceiver> _taskReceiver;
    engine::Handle<MessageUI> _messageUI;
    engine::Handle<CharacterPush> _push;
    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
