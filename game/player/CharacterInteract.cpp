#include "game/player/CharacterInteract.h"

#include "game/player/Character.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Collider.h"

namespace game {

void CharacterInteract::Init(Character& character) { character.onDie.Subscribe(this, &CharacterInteract::Die); }

void CharacterInteract::Die() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

REGISTER_COMPONENT(CharacterInteract);

}  // namespace game
