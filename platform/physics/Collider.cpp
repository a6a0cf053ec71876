/*
 * Connects a collider to the physics world: enabling adds it, disabling removes it, and setters
 * that affect volume or filtering store their value and go through Changed to refresh it. The pose
 * and bounds are not cached but worked out from the transform on each call.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::DeclareFields(Fields<Collider>& f) {
    f("isTrigger", &Collider::_isTrigger);
    f("center", &Collider::_center);
    f("mask", &Collider::_mask);
    f("navigation", &Collider::_navigation);
}

void Collider::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    Changed();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Changed();
}

void Collider::SetMask(std::uint32_t mask) {
    _mask = mask;
    Changed();
}

void Collider::Changed() {
    // With no physics world found, the change simply stays in the field.
    if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Refresh(*this);
}

int Collider::layer() const {
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object and climbs. A disabled body does not end it,
    // so an enabled one on a parent is still found.
    for (Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    // Both calls are virtual, so a CharacterController gets the box of its upright capsule.
    return shape().BoundsAt(worldPose());
}

Pose Collider::worldPose() const {
    // The pose has no scale; the shape carries that itself.
    return {transform().TransformPoint(_center), transform().rotation()};
}

void Collider::OnEnable() {
    engine().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

// The exits this collider's contacts still owe must reach the other side while it exists.
void Collider::OnDestroy() {
    if (auto* world = engine().FindSystem<PhysicsWorld>()) world->DispatchEndedContacts();
}

}  // namespace engine
