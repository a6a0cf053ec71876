/*
 * A sphere whose radius is stored unscaled; the scale comes in when the shape is asked for.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        // Called after the write, so that shape() already gives the new size.
        Changed();
    }

    ColliderShape shape() const override;

    static void DeclareFields(Fields<SphereCollider>& f) {
        f.Inherit<Collider>();
        f("radius", &SphereCollider::_radius).Min(0);
    }

private:
    float _radius = 0.5f;
};

}  // namespace engine
