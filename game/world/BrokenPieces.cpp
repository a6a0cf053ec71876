/*
 * Frees the pieces of a broken model one after another, then asks for a single sound for the whole
 * call, however many pieces there were.
 */
#include "game/world/BrokenPieces.h"

#include "game/audio/SoundService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void ReleasePieces(std::span<const engine::Handle<engine::Rigidbody>> pieces, engine::Vec3 force,
                   engine::Vec3 point) {
    for (const auto& handle : pieces) {
        engine::Rigidbody* piece = handle.Get();
        // An empty handle is skipped, so one missing piece does not keep the rest in place.
        if (!piece) continue;
        piece->gameObject().SetLayer(kBrokenPieceLayer);
        piece->transform().SetParent(nullptr, true);
        // A kinematic body ignores forces, so this must precede the push.
        piece->SetKinematic(false);
        piece->AddForceAtPosition(force, point, engine::ForceMode::Force);
    }
    if (SoundService* sound = SoundService::Instance()) sound->TryPlayEffect(SoundId::DestroyBox);
}

}  // namespace game
