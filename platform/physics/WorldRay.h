// The first collider a segment meets, as the physics world holds it now.
#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct QueryFilter;

struct RayHit {
    Collider* collider;
    float fraction;  // of the way from the start to the end of the segment
    Vec3 normal;     // of the surface hit, facing the start
};

// A segment that starts inside a collider does not hit it.
std::optional<RayHit> CastRay(PhysicsWorld& world, Vec3 from, Vec3 to, const QueryFilter& filter);

}  // namespace engine
