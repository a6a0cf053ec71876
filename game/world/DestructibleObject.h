// Breakable scenery that must be armed first (by its interactable's action
// moment, by Activate, or on being enabled). Once armed, a destructor inside
// its trigger breaks it: the whole model gives way to the broken one and the
// pieces fly off toward the destructor's damage point (content puts that point
// where the pieces should go).
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class Destructor;

class DestructibleObject final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<DestructibleObject>& f);

    void Activate() { _armed = true; }
    bool IsArmed() const { return _armed; }
    bool IsBroken() const { return _broken; }
    void ActivateDestroy(Destructor& destructor, engine::Vec3 point);

    void OnEnable() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    float _power = 10.0f;
    std::vector<engine::Handle<engine::Rigidbody>> _rigidbodies;
    engine::Handle<engine::Collider> _trigger;
    engine::Handle<engine::GameObject> _simpleModelHolder;
    engine::Handle<engine::GameObject> _destructibleModelHolder;
    bool _activateOnenable = false;

    bool _armed = false;
    bool _broken = false;
};

}  // namespace game
