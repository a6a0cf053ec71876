// An upright capsule swept through and tested against the world, for the character controller.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
struct QueryFilter;

class CapsuleProbe {
public:
    explicit CapsuleProbe(const ColliderShape& capsule);
    ~CapsuleProbe();
    CapsuleProbe(const CapsuleProbe&) = delete;
    CapsuleProbe& operator=(const CapsuleProbe&) = delete;

    const ColliderShape& shape() const { return _shape; }

    struct Hit {
        float fraction;  // of the way from the start to the end of the sweep
        Vec3 normal;     // of the surface met, facing the capsule
        Vec3 point;      // where the capsule touches it
    };
    // The first collider met moving the capsule's centre from `from` to `to`. A surface that
    // faces along the motion does not stop it.
    std::optional<Hit> Sweep(PhysicsWorld& world, Vec3 from, Vec3 to, const QueryFilter& filter) const;
    // The move that takes the capsule centred at `at` out of the collider it is deepest in, to
    // a small separation; none when it is clear of everything.
    std::optional<Vec3> Penetration(PhysicsWorld& world, Vec3 at, const QueryFilter& filter) const;

private:
    ColliderShape _shape;
    std::unique_ptr<btCollisionShape> _bulletShape;
    std::unique_ptr<btCollisionObject> _object;
};

}  // namespace engine
