/*
 * Builds the capsule's volume from its radius, height, direction and the object's world scale, and
 * registers the component.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    return ColliderShape::Capsule(_radius, _height, _direction, transform().lossyScale());
}

REGISTER_COMPONENT(CapsuleCollider);

}  // namespace engine
