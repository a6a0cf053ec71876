// Bullet's collision dispatcher, but a trigger box meeting another box is tested for overlap
// alone: a trigger needs to know whether it overlaps, not where the contact points are, and the
// full box-box contact test costs several times as much. The overlap leaves one point at zero
// distance in the pair's manifold, where the contact collection reads it like any other.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;
};

}  // namespace engine
