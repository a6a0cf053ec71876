// A box that breaks at the first touch of a destructor and sends its pieces
// along the destructor's own motion.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class DestructibleBox final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<DestructibleBox>& f);

    engine::Event<> onActivate;

    // A missing body (a destructor without one) breaks the box without a push.
    void Activate(const engine::Rigidbody* body, engine::Vec3 point);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _power = 10.0f;
    std::vector<engine::Handle<engine::Rigidbody>> _rigidbodies;
    engine::Handle<engine::Collider> _trigger;
    bool _broken = false;
};

}  // namespace game
