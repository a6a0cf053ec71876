/*
 * Extends the ordinary pick-up with an indicator and a particle farewell. Init gathers the
 * particle systems below the key, and TakeItem, after the base pick-up, works through that list.
 */
#include "game/world/Key.h"

#include "game/audio/SoundService.h"
#include "game/flow/ExtensionMethods.h"
#include "game/ui/LevelMarkers.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
constexpr float kLeftParticleLifetime = 0.2f;
}

void Key::Init() {
    CollectableInteractItem::Init();
    // Emptied first so that a repeated Init does not list the same systems twice.
    _particles.clear();
    for (auto* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        _particles.emplace_back(particles);
}

void Key::TakeItem() {
    CollectableInteractItem::TakeItem();
    if (_keyUI) {
        ExtensionMethods::Activate(_keyUI);
    } else {
        engine::Log::Error("Key '" + gameObject().name() + "' has no key indicator");
    }
    for (const auto& handle : _particles) {
        if (auto* particles = handle.Get()) {
            // No new loop begins and new particles live 0.2 s at most; detaching keeps the systems
            // from leaving the scene with the key.
            particles->SetLooping(false);
            particles->SetStartLifetime(kLeftParticleLifetime);
            particles->Detach();
        }
    }
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::PickUpKey);
}

REGISTER_COMPONENT(Key);

}  // namespace game
