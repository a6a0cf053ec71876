// What the physics world keeps for each registered collider and body, and what each Bullet
// object points back to.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
struct BodyRecord;

// The filtering facts of one Bullet object, read by the pair filter and the queries.
struct BulletObjectInfo {
    enum class Kind { Collider, Body };
    explicit BulletObjectInfo(Kind k) : kind(k) {}

    Kind kind;
    // Colliders with the same owner never touch: the body's object, or the collider's own
    // object when it has no body.
    const GameObject* owner = nullptr;
    std::uint32_t layers = 0;  // layer bits of the collider, or of all of a body's colliders
    std::uint32_t mask = 0;    // layers it touches; for a body, those any of its colliders touches
    bool trigger = false;
    bool dynamic = false;  // a body that physics moves
};

struct ColliderRecord : BulletObjectInfo {
    explicit ColliderRecord(Collider& c) : BulletObjectInfo(Kind::Collider), collider(&c) {}

    Collider* collider;
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> bulletShape;
    BodyRecord* body = nullptr;  // the attached body, if any
    int childIndex = -1;         // place in the body's compound shape; -1 when not part of it
    // An object of its own in the world, for colliders outside a body's compound shape. It
    // sleeps while it stands still, and is woken for one step when it is new or moved.
    std::unique_ptr<btCollisionObject> object;
    bool stirred = false;
    // The objects from the collider's up to its owner (up to the root without a body), to
    // notice when the hierarchy changes under it.
    std::vector<HandleId> chain;
    // As last handed to Bullet: world pose for an object of its own, else relative to the body.
    Pose pose;
    // The transforms' change count when the pose was last read (see Transform::ChangedSince).
    std::uint64_t seen = 0;
};

struct BodyRecord : BulletObjectInfo {
    explicit BodyRecord(Rigidbody& r) : BulletObjectInfo(Kind::Body), rigidbody(&r) {}

    Rigidbody* rigidbody;
    // The body's shape: the compound of its colliders, or null when its one collider sits at the
    // body's origin and Bullet uses that collider's shape directly.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children;  // in compound order
    // The object's pose as last exchanged with Bullet, to notice moves made by code, and the
    // transforms' change count then.
    Pose pose;
    std::uint64_t seen = 0;
    std::optional<Vec3> moveTarget;  // from MovePosition, applied at the next step
    // The drag and step length Bullet's damping was last worked out for.
    float dampedDrag = -1.0f;
    float dampedStep = 0.0f;
};

// The record a Bullet object stands for.
inline BulletObjectInfo& InfoOf(const btCollisionObject& object) {
    return *static_cast<BulletObjectInfo*>(object.getUserPointer());
}
inline BulletObjectInfo& InfoOf(const btBroadphaseProxy& proxy) {
    return InfoOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

// The collider a Bullet object, or the child `childIndex` of a body's compound, stands for.
inline ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) {
    BulletObjectInfo& info = InfoOf(object);
    if (info.kind == BulletObjectInfo::Kind::Collider) return static_cast<ColliderRecord*>(&info);
    const BodyRecord& body = static_cast<BodyRecord&>(info);
    auto& children = body.children;
    if (!body.compound) return children.empty() ? nullptr : children.front();
    return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[childIndex] : nullptr;
}

// The same for a query's hit: Bullet names the child of a compound by its shape info's triangle index.
inline ColliderRecord* ColliderAt(const btCollisionObject& object,
                                  const btCollisionWorld::LocalShapeInfo* shape) {
    return ColliderAt(object, shape ? shape->m_triangleIndex : -1);
}

}  // namespace engine
