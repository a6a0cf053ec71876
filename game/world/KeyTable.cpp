/*
 * Animates a key into its slot. Init must run before Apply, because the drop is measured from the
 * position it stores.
 */
#include "game/world/KeyTable.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
constexpr float kDropHeight = 0.8f;
constexpr float kDropWait = 0.3f;
constexpr float kDropDuration = 0.5f;
}  // namespace

void KeyTable::Init() {
    _restPosition = transform().position();
    _particles = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void KeyTable::Apply() {
    ExtensionMethods::Activate(&gameObject());
    StartRoutine(ApplyCO());
}

engine::Routine KeyTable::ApplyCO() {
    // A key resting at height 1.0 appears at 1.8, hangs there for 0.3 s and takes 0.5 s to come
    // down.
    ExtensionMethods::SetY(transform(), _restPosition.y + kDropHeight);
    co_await engine::WaitSeconds(kDropWait);
    // Aims at the stored position, not a relative offset, so a repeated Apply ends in the same
    // place. The sparkles start with the fall, not at the landing.
    engine::Tweens::Move(transform(), _restPosition, kDropDuration);
    if (auto* particles = _particles.Get()) particles->Play();
}

REGISTER_COMPONENT(KeyTable);

}  // namespace game
