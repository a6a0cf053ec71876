/*
 * Builds the box's volume from its stored edge lengths and the object's world scale, and registers
 * the component.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    return ColliderShape::Box(_size, transform().lossyScale());
}

REGISTER_COMPONENT(BoxCollider);

}  // namespace engine
