/*
 * A box-shaped collider: setting the edge lengths stores them first and then has the physics world
 * refresh the collider.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Edge lengths in the object's local space.
    Vec3 size() const { return _size; }
    void SetSize(Vec3 size) {
        _size = size;
        Changed();
    }

    ColliderShape shape() const override;

    static void DeclareFields(Fields<BoxCollider>& f) {
        f.Inherit<Collider>();
        f("size", &BoxCollider::_size);
    }

private:
    // Full lengths, so at scale one the default box reaches 0.5 from its centre along each axis.
    Vec3 _size = Vec3::One();
};

}  // namespace engine
