/*
 * A capsule-shaped collider: each setter stores its value and then calls Changed, so the physics
 * world refreshes the collider without waiting for a step.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Changed();
    }
    // End to end, the round caps included; a height below twice the radius makes a sphere.
    float height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        Changed();
    }
    CapsuleDirection direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction) {
        _direction = direction;
        Changed();
    }

    ColliderShape shape() const override;

    static void DeclareFields(Fields<CapsuleCollider>& f) {
        f.Inherit<Collider>();
        f("radius", &CapsuleCollider::_radius).Min(0);
        f("height", &CapsuleCollider::_height).Min(0);
        f("direction", &CapsuleCollider::_direction);
    }

private:
    // With a height of 2 this radius leaves a straight part of 1 between the two caps.
    float _radius = 0.5f;
    float _height = 2.0f;
    // The axis the height is measured along.
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace engine
