/*
 * Turns a collider's local size and scale into a world-unit shape, then into an axis-aligned world
 * box for a given pose. The three factories fill only the fields their kind uses, and BoundsAt
 * reads those same fields back by kind.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxComponent(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

Vec3 AxisVector(CapsuleDirection direction) {
    switch (direction) {
        case CapsuleDirection::X:
            return Vec3::Right();
        case CapsuleDirection::Z:
            return Vec3::Forward();
        default:
            return Vec3::Up();
    }
}

ColliderShape ColliderShape::Box(Vec3 size, Vec3 scale) {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.halfExtents = Abs(Vec3::Scale(size, scale)) * 0.5f;
    return s;
}

ColliderShape ColliderShape::Sphere(float radius, Vec3 scale) {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.radius = std::fabs(radius) * MaxComponent(Abs(scale));
    return s;
}

ColliderShape ColliderShape::Capsule(float radius, float height, CapsuleDirection direction, Vec3 scale) {
    Vec3 axis = AxisVector(direction);
    // Zeroes the scale along the capsule's axis, so only the two across it can set the radius.
    Vec3 across = Vec3::Scale(Abs(scale), Vec3::One() - axis);
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.direction = direction;
    s.radius = std::fabs(radius) * MaxComponent(across);
    // The height never drops below the two caps: radius 0.5, height 2 along Y and scale (2, 1, 3)
    // give radius 1.5 and height 3, a sphere.
    s.height = std::max(std::fabs(height) * Vec3::Dot(Abs(scale), axis), 2.0f * s.radius);
    return s;
}

Bounds ColliderShape::BoundsAt(const Pose& pose) const {
    Vec3 extents;
    switch (kind) {
        case ShapeKind::Box:
            for (Vec3 axis : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
                float half = Vec3::Dot(halfExtents, axis);
                // Sums each rotated half edge's reach: a 2-unit cube turned 45 degrees about Y
                // reaches about 1.41 along X and Z.
                extents += Abs(pose.rotation * axis) * half;
            }
            break;
        case ShapeKind::Sphere:
            extents = Vec3::One() * radius;
            break;
        case ShapeKind::Capsule: {
            Vec3 halfSegment = pose.rotation * AxisVector(direction) * (height * 0.5f - radius);
            extents = Abs(halfSegment) + Vec3::One() * radius;
            break;
        }
    }
    return {pose.position, extents};
}

}  // namespace engine
