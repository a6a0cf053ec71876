// Queries against the colliders of the running engine as the physics world holds them: a
// collider counts from when it is enabled, and a move of its transform from the next step.
#pragma once

#include <cstdint>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {

enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // of the surface hit, facing the ray's origin
    float distance = 0.0f;
    Handle<Collider> collider;
};

class Physics {
public:
    // The first collider on a layer of `layerMask` that the ray meets within `maxDistance`. A
    // ray does not hit a collider it starts in; triggers only when asked.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
};

}  // namespace engine
