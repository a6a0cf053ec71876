/*
 * Turns a touch of the exit's trigger into the curtain and the onFinish event, to which Game ties
 * its win flow; Init has to run first, as it supplies both handles used here.
 */
#include "game/flow/FinishLevel.h"

#include "game/flow/ExtensionMethods.h"
#include "game/player/CharacterInteract.h"
#include "game/ui/LevelMarkers.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void FinishLevel::Init(engine::Handle<Curtain> curtain) {
    _curtain = curtain;
    _collider = GetComponent<engine::Collider>();
}

void FinishLevel::OnTriggerEnter(engine::Collider& other) {
    // Other bodies leave the trigger armed for the player.
    if (!other.gameObject().HasComponent<CharacterInteract>()) return;
    // Switching the collider off makes the exit fire once.
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    ExtensionMethods::Activate(_curtain);
    onFinish.Raise();
}

REGISTER_COMPONENT(FinishLevel);

}  // namespace game
