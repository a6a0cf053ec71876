// Which colliders a ray cast or a sweep sees.
#pragma once

#include <cstdint>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine {

struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;
    bool includeTriggers = false;
    // A collider asking (a character controller): its own colliders are skipped, and only
    // colliders whose mask holds its layer count.
    const GameObject* askerOwner = nullptr;
    std::uint32_t askerLayer = 0;

    // Works for a collider and, taking the union of its colliders, for a whole body.
    bool Accepts(const BulletObjectInfo& info) const {
        if ((info.layers & layerMask) == 0 || (info.trigger && !includeTriggers)) return false;
        if (!askerOwner) return true;
        return info.owner != askerOwner && (info.mask & askerLayer) != 0;
    }
};

}  // namespace engine
