/*
 * Runs one symmetric test on the records behind two proxies.
 */
#include "platform/physics/PairFilter.h"

namespace engine {

bool MayTouch(const BulletObjectInfo& a, const BulletObjectInfo& b) {
    if (a.owner == b.owner || !LayersMeet(a, b)) return false;
    // Two solid colliders without bodies, or two kinematic bodies, make no pair.
    return a.trigger || b.trigger || a.dynamic || b.dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return MayTouch(InfoOf(*proxy0), InfoOf(*proxy1));
}

}  // namespace engine
