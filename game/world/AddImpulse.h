// A prop that the player knocks over: its body is kinematic until the player
// walks into its trigger, then it falls free under one force.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class AddImpulse final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AddImpulse>& f);

    void OnTriggerEnter(engine::Collider& other) override;
    // The same knock without a contact.
    void DebugActivate();

private:
    engine::Handle<engine::Rigidbody> _rigidbody;
    // World axes; a force over one physics step, not an impulse.
    engine::Vec3 _force;
    engine::Handle<engine::Collider> _trigger;
};

}  // namespace game
