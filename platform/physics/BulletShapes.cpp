/*
 * Turns the engine's description of a shape into a newly allocated Bullet shape that the caller
 * owns. The kind picks the Bullet class; capsules take a further step, because Bullet measures
 * their height differently.
 */
#include "platform/physics/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "platform/physics/BulletConvert.h"

namespace engine {

namespace {

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& s) {
    // Bullet wants the distance between the cap centres, so both caps come off: height 2 with
    // radius 0.5 leaves 1. Height 0.6 with that radius would give -0.4 and is held at 0, a sphere.
    float cylinder = std::max(0.0f, s.height - 2.0f * s.radius);
    switch (s.direction) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
        // Bullet's plain capsule stands along Y.
        default:
            return std::make_unique<btCapsuleShape>(s.radius, cylinder);
    }
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ShapeKind::Capsule:
            return MakeCapsule(shape);
    }
    // Reached only by a kind that none of the cases names.
    return nullptr;
}

}  // namespace engine
