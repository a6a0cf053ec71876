// Which Bullet objects the broad phase pairs up: different owners, layers that meet, and at
// least one side that needs the pair (a trigger, or a body that physics moves).
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/PhysicsRecords.h"

namespace engine {

// Each side's mask holds a layer of the other.
inline bool LayersMeet(const BulletObjectInfo& a, const BulletObjectInfo& b) {
    return (a.layers & b.mask) != 0 && (b.layers & a.mask) != 0;
}

bool MayTouch(const BulletObjectInfo& a, const BulletObjectInfo& b);

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
