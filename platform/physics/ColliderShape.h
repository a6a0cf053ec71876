// The volume of a collider in world units (its object's scale applied), and where it sits.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/physics/Bounds.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

// The local axis a capsule runs along.
enum class CapsuleDirection { X, Y, Z };

template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::pair<std::string_view, CapsuleDirection> values[] = {
        {"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}};
};

// The centre of a shape in world space and its orientation.
struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents;                                  // box
    float radius = 0.0f;                               // sphere and capsule
    float height = 0.0f;                               // capsule, end caps included
    CapsuleDirection direction = CapsuleDirection::Y;  // capsule
    bool operator==(const ColliderShape&) const = default;

    // Scales take their absolute values; a sphere or a capsule's round part grows with the
    // largest of the scales across it.
    static ColliderShape Box(Vec3 size, Vec3 scale);
    static ColliderShape Sphere(float radius, Vec3 scale);
    static ColliderShape Capsule(float radius, float height, CapsuleDirection direction, Vec3 scale);

    // The world box around the shape placed at `pose`.
    Bounds BoundsAt(const Pose& pose) const;
};

// The unit vector of a capsule direction in the shape's own frame.
Vec3 AxisVector(CapsuleDirection direction);

}  // namespace engine
