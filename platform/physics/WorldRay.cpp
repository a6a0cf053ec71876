/*
 * Finds the nearest accepted collider on a segment with Bullet's ray test. needsCollision first
 * drops whole bodies that cannot match, then addSingleResult judges the collider behind each
 * reported hit and keeps the closest so far, which CastRay returns.
 */
#include "platform/physics/WorldRay.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"

namespace engine {

namespace {

// Bodies are let through whole and their colliders judged one by one.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    explicit RayCallback(const QueryFilter& filter) : _filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(InfoOf(*proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        const ColliderRecord* hit = ColliderAt(*result.m_collisionObject, result.m_localShapeInfo);
        // A refused hit must leave the limit as it was, or it would hide what lies behind: with a
        // refused trigger at 0.3, a wall at 0.6 is still found.
        if (!hit || !_filter.Accepts(*hit)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() tests this pointer, so it is set only once a hit is accepted.
        m_collisionObject = result.m_collisionObject;
        collider = hit->collider;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

private:
    const QueryFilter& _filter;
};

}  // namespace

std::optional<RayHit> CastRay(PhysicsWorld& world, Vec3 from, Vec3 to, const QueryFilter& filter) {
    RayCallback callback(filter);
    world.bullet().rayTest(ToBullet(from), ToBullet(to), callback);
    if (!callback.hasHit()) return std::nullopt;
    return RayHit{callback.collider, callback.m_closestHitFraction, FromBullet(callback.normal.normalized())};
}

}  // namespace engine
