/*
 * Supplies breakables with a damage point and a body.
 */
#include "game/world/Destructor.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

engine::Transform& Destructor::PointDamage() const {
    auto* point = _pointDamage.Get();
    return point ? point->transform() : transform();
}

engine::Rigidbody* Destructor::Body() {
    // Only a found body is remembered; after a failed lookup the next call searches again.
    if (!_body) _body = GetComponent<engine::Rigidbody>();
    return _body.Get();
}

REGISTER_COMPONENT(Destructor);

}  // namespace game
