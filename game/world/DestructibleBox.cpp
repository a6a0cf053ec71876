/*
 * Accepts a contact only from an object with a Destructor, then disables the trigger and hands
 * that destructor's body and position to Activate. Activate marks the box broken, frees the pieces
 * and raises onActivate last, so listeners find the pieces already released.
 */
#include "game/world/DestructibleBox.h"

#include "game/world/BrokenPieces.h"
#include "game/world/Destructor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void DestructibleBox::DeclareFields(engine::Fields<DestructibleBox>& f) {
    f("_power", &DestructibleBox::_power);
    f("_rigidbodies", &DestructibleBox::_rigidbodies);
    f("_trigger", &DestructibleBox::_trigger);
}

void DestructibleBox::OnTriggerEnter(engine::Collider& other) {
    if (_broken) return;
    auto* destructor = other.gameObject().GetComponent<Destructor>();
    if (!destructor) return;
    if (auto* trigger = _trigger.Get()) trigger->SetEnabled(false);
    Activate(destructor->Body(), other.transform().position());
}

void DestructibleBox::Activate(const engine::Rigidbody* body, engine::Vec3 point) {
    _broken = true;
    engine::Log::Info("Box '" + gameObject().name() + "' breaks");
    engine::Vec3 velocity = body ? body->velocity() : engine::Vec3();
    // The push grows with the body's speed: at the default power of 10, a velocity of 3 along x
    // gives each piece a force of 30 along x.
    ReleasePieces(_rigidbodies, velocity * _power, point);
    onActivate.Raise();
}

REGISTER_COMPONENT(DestructibleBox);

}  // namespace game
