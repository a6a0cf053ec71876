/*
 * A contact with the player and the named action both end in DebugActivate, which treats the
 * trigger's enabled flag as the record of whether the prop still stands. It checks that flag and
 * then clears it, so a second call returns early unless something enables the trigger again.
 */
#include "game/world/AddImpulse.h"

#include "game/player/CharacterInteract.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void AddImpulse::DeclareFields(engine::Fields<AddImpulse>& f) {
    f("_rigidbody", &AddImpulse::_rigidbody);
    f("_force", &AddImpulse::_force);
    f("_trigger", &AddImpulse::_trigger);
}

void AddImpulse::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<CharacterInteract>()) DebugActivate();
}

void AddImpulse::DebugActivate() {
    auto* body = _rigidbody.Get();
    auto* trigger = _trigger.Get();
    if (!body || !trigger) {
        engine::Log::Error("AddImpulse on '" + gameObject().name() + "' needs its _rigidbody and _trigger");
        return;
    }
    if (!trigger->enabled()) return;
    engine::Log::Info("'" + gameObject().name() + "' is knocked over");
    // Has to come before AddForce, since forces do not move a kinematic body.
    body->SetKinematic(false);
    trigger->SetEnabled(false);
    body->AddForce(_force, engine::ForceMode::Force);
}

REGISTER_COMPONENT(AddImpulse);
REGISTER_ACTION(AddImpulse, DebugActivate);

}  // namespace game
