/*
 * Answers two questions for a capsule that never turns: what a straight sweep meets first, and
 * which move takes it out of an overlap. The constructor builds one Bullet shape and one collision
 * object around it, and both serve every later query. Each query makes its own callback, which
 * filters twice: by broadphase proxy, then by the single collider hit. Penetration repositions the
 * shared object although it is const, so calls to it on one probe must not run at the same time.
 */
#include "platform/physics/CapsuleProbe.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"

namespace engine {

namespace {

// Sweeps that start touching a surface report it with an unreliable normal, so the probe
// keeps this far from everything.
constexpr float kSeparation = 0.01f;

// Keeps the nearest hit that the filter accepts and whose surface faces against the motion.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // The two ends must differ, since a sweep of no length has no direction to normalise.
    SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestConvexResultCallback(from, to), _filter(filter), _direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(InfoOf(*proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* hit = ColliderAt(*result.m_hitCollisionObject, result.m_localShapeInfo);
        // Returning the closest fraction unchanged leaves the search as it was, so a rejected hit
        // does not hide a collider further on.
        if (!hit || !_filter.Accepts(*hit)) return m_closestHitFraction;
        // Bullet may give the normal in the hit object's own frame; the dot product below needs it
        // in world space.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Moving along (1, 0, 0), a wall with normal (-1, 0, 0) gives -1 and counts; a floor with
        // normal (0, 1, 0) gives 0 and is passed over, so the capsule can glide along it.
        if (normal.dot(_direction) >= 0.0f) return m_closestHitFraction;
        // The base class reads the normal from the result; passing true below keeps it from being
        // rotated a second time.
        result.m_hitNormalLocal = normal;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

private:
    const QueryFilter& _filter;
    btVector3 _direction;
};

// Keeps the one contact that falls furthest short of the separation, not a sum over contacts.
class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const btCollisionObject& probe, const QueryFilter& filter)
        : _probe(probe), _filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(InfoOf(*proxy)); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The probe can be either side of the pair, and the other side's index is the one that
        // finds the collider.
        const bool probeIsA = a->getCollisionObject() == &_probe;
        const ColliderRecord* other =
            ColliderAt(*(probeIsA ? b : a)->getCollisionObject(), probeIsA ? indexB : indexA);
        if (!other || !_filter.Accepts(*other)) return 0;
        // Distance is negative in an overlap: -0.04 gives a shortfall of 0.05. At 0.02 it is
        // -0.01, which never beats the starting 0.
        const float shortfall = kSeparation - point.getDistance();
        if (shortfall > deepest) {
            deepest = shortfall;
            // The normal points from B towards A.
            push = (probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * shortfall;
        }
        return 0;
    }

    float deepest = 0.0f;  // the largest shortfall from the separation
    // Clears a single contact, so a capsule in several colliders needs repeated calls, as
    // CharacterController::Depenetrate makes.
    btVector3 push{0, 0, 0};

private:
    const btCollisionObject& _probe;
    const QueryFilter& _filter;
};

}  // namespace

CapsuleProbe::CapsuleProbe(const ColliderShape& capsule)
    : _shape(capsule),
      _bulletShape(MakeBulletShape(capsule)),
      _object(std::make_unique<btCollisionObject>()) {
    // The object holds only a raw pointer to the shape. _bulletShape is declared before _object
    // and so is destroyed after it.
    _object->setCollisionShape(_bulletShape.get());
}

// Defined here, where Bullet's types are complete, as the unique_ptr members require.
CapsuleProbe::~CapsuleProbe() = default;

std::optional<CapsuleProbe::Hit> CapsuleProbe::Sweep(PhysicsWorld& world, Vec3 from, Vec3 to,
                                                     const QueryFilter& filter) const {
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    SweepCallback callback(start.getOrigin(), end.getOrigin(), filter);
    // The cast holds because the box, sphere and capsule from MakeBulletShape are all convex
    // shapes.
    world.bullet().convexSweepTest(static_cast<const btConvexShape*>(_bulletShape.get()), start, end,
                                   callback);
    if (!callback.hasHit()) return std::nullopt;
    // The fraction is of the whole sweep: 0.25 over 4 units means the capsule travelled 1 unit.
    return Hit{callback.m_closestHitFraction, FromBullet(callback.m_hitNormalWorld.normalized()),
               FromBullet(callback.m_hitPointWorld)};
}

std::optional<Vec3> CapsuleProbe::Penetration(PhysicsWorld& world, Vec3 at, const QueryFilter& filter) const {
    _object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(at)));
    PenetrationCallback callback(*_object, filter);
    world.bullet().contactTest(_object.get(), callback);
    // A shortfall this small is rounding, not contact.
    if (callback.deepest <= kSeparation * 0.1f) return std::nullopt;
    return FromBullet(callback.push);
}

}  // namespace engine
