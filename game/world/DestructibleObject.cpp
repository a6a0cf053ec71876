/*
 * Breaks in two stages kept in two flags: Activate sets _armed, and ActivateDestroy sets _broken.
 * OnTriggerStay goes on only when armed and not yet broken; it disables the trigger and passes the
 * destructor on to ActivateDestroy, which swaps the models and releases the pieces.
 */
#include "game/world/DestructibleObject.h"

#include "game/flow/ExtensionMethods.h"
#include "game/world/BrokenPieces.h"
#include "game/world/Destructor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
// A damage point closer than this to the object gives no direction to push in.
constexpr float kMinPushDistance = 1e-5f;
}  // namespace

void DestructibleObject::DeclareFields(engine::Fields<DestructibleObject>& f) {
    f("_power", &DestructibleObject::_power);
    f("_rigidbodies", &DestructibleObject::_rigidbodies);
    f("_trigger", &DestructibleObject::_trigger);
    f("_simpleModelHolder", &DestructibleObject::_simpleModelHolder);
    f("_destructibleModelHolder", &DestructibleObject::_destructibleModelHolder);
    f("_activateOnenable", &DestructibleObject::_activateOnenable);
}

void DestructibleObject::OnEnable() {
    if (_activateOnenable) Activate();
}

// Listens for staying, not entering, because the destructor may already be inside the trigger when
// the object is armed.
void DestructibleObject::OnTriggerStay(engine::Collider& other) {
    if (!_armed || _broken) return;
    auto* destructor = other.gameObject().GetComponent<Destructor>();
    if (!destructor) return;
    if (auto* trigger = _trigger.Get()) trigger->SetEnabled(false);
    ActivateDestroy(*destructor, other.transform().position());
}

void DestructibleObject::ActivateDestroy(Destructor& destructor, engine::Vec3 point) {
    _broken = true;
    engine::Log::Info("'" + gameObject().name() + "' breaks");
    ExtensionMethods::Deactivate(_simpleModelHolder);
    // Comes before the release, so that the pieces' bodies are active when they are pushed.
    ExtensionMethods::Activate(_destructibleModelHolder);
    engine::Vec3 away = destructor.PointDamage().position() - transform().position();
    // Only the direction counts, not the distance: an offset of (0, 3, 4) becomes (0, 0.6, 0.8),
    // which at the default power of 10 is a force of (0, 6, 8). A zero direction frees the pieces
    // without a push.
    engine::Vec3 direction = away.Magnitude() < kMinPushDistance ? engine::Vec3() : away.Normalized();
    ReleasePieces(_rigidbodies, direction * _power, point);
}

REGISTER_COMPONENT(DestructibleObject);

}  // namespace game
