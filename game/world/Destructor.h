// Marks what breaks breakables: an axe, a swung prop, a falling weight. Its
// damage point is where the blow comes from; its body gives a box its push.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class Destructor final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Destructor>& f) { f("_pointDamage", &Destructor::_pointDamage); }

    // The object's own transform when no damage point is set.
    engine::Transform& PointDamage() const;
    // Looked up on first use, so a contact before this object's first frame finds it too; null without one.
    engine::Rigidbody* Body();

private:
    engine::Handle<engine::GameObject> _pointDamage;
    engine::Handle<engine::Rigidbody> _body;
};

}  // namespace game
