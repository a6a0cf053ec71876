/*
 * Casts a ray through the current engine's physics world and turns the fraction it returns into a
 * distance and point.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/WorldRay.h"

namespace engine {

namespace {

// Bullet works in single precision; a ray longer than this gains nothing.
constexpr float kLongestRay = 1e6f;

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    const Vec3 unit = direction.Normalized();
    const float reach = std::min(maxDistance, kLongestRay);
    // A zero direction, or a reach that is zero, negative or NaN, is a miss; every miss leaves
    // `hit` untouched.
    if (unit == Vec3::Zero() || !(reach > 0.0f)) return false;
    const QueryFilter filter{layerMask, triggers == QueryTriggerInteraction::Collide};
    std::optional<RayHit> found =
        CastRay(Engine::Current().System<PhysicsWorld>(), origin, origin + unit * reach, filter);
    if (!found) return false;
    // The fraction is of the clamped reach, not of maxDistance: with an infinite maxDistance,
    // 0.00001 means 10 units.
    hit.distance = reach * found->fraction;
    hit.point = origin + unit * hit.distance;
    hit.normal = found->normal;
    hit.collider = Handle<Collider>(found->collider);
    return true;
}

}  // namespace engine
