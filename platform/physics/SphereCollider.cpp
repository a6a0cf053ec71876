/*
 * Builds the sphere from the unscaled radius and the transform's world scale, read afresh at each
 * call.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    return ColliderShape::Sphere(_radius, transform().lossyScale());
}

REGISTER_COMPONENT(SphereCollider);

}  // namespace engine
