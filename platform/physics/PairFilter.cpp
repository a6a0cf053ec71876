#include "platform/physics/PairFilter.h"

namespace engine {

bool MayTouch(const BulletObjectInfo& a, const BulletObjectInfo& b) {
    if (a.owner == b.owner || !LayersMeet(a, b)) return false;
    return a.trigger || b.trigger || a.dynamic || b.dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return MayTouch(InfoOf(*a), InfoOf(*b));
}

}  // namespace engine
