/*
 * Collects and initialises a group of ghosts in Start, then activates them together when the
 * player enters the volume.
 */
#include "game/world/TriggerEnemy.h"

#include "game/audio/SoundService.h"
#include "game/player/CharacterInteract.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void TriggerEnemy::Start() {
    _collider = GetComponent<engine::Collider>();
    for (GhostTriggerEnemy* ghost : gameObject().GetComponentsInChildren<GhostTriggerEnemy>()) {
        _ghosts.emplace_back(ghost);
        ghost->Init();
    }
}

void TriggerEnemy::OnTriggerEnter(engine::Collider& other) {
    // Only an object that itself carries CharacterInteract counts, so other colliders leave the
    // volume armed.
    if (!other.gameObject().HasComponent<CharacterInteract>()) return;
    engine::Log::Info("Ghosts of '" + gameObject().name() + "' wake");
    // Ghosts are held by handle, so one removed before the player arrives is skipped.
    for (const auto& handle : _ghosts)
        if (auto* ghost = handle.Get()) ghost->Activate();
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::GhostActivate);
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
}

REGISTER_COMPONENT(TriggerEnemy);

}  // namespace game
