/*
 * Gives box pairs that involve a trigger a plain overlap test in place of Bullet's contact test.
 * findAlgorithm chooses the algorithm when Bullet asks for one for a pair; Bullet then runs its
 * processCollision at each collision pass. That call empties the pair's manifold and puts one
 * point back if the boxes overlap, so an empty manifold means they are apart.
 */
#include "platform/physics/TriggerDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <new>

#include "platform/physics/BoxOverlap.h"

namespace engine {

namespace {

bool IsBox(const btCollisionObjectWrapper& wrapper) {
    return wrapper.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

btVector3 HalfExtents(const btCollisionObjectWrapper& wrapper) {
    // The cast is unchecked, so IsBox must have passed. Bullet stores box extents shrunk by the
    // margin; this call adds it back to give the full size.
    return static_cast<const btBoxShape*>(wrapper.getCollisionShape())->getHalfExtentsWithMargin();
}

// Keeps a manifold of its own, emptied at each test, as Bullet's box-box test does.
class BoxOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    BoxOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(info, body0, body1) {
        const btCollisionObject* a = body0->getCollisionObject();
        const btCollisionObject* b = body1->getCollisionObject();
        // A refused pair gets no manifold, and the other methods then do nothing.
        if (m_dispatcher->needsCollision(a, b)) _manifold = m_dispatcher->getNewManifold(a, b);
    }
    ~BoxOverlapAlgorithm() override {
        if (_manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!_manifold) return;
        // Without this, the point of an earlier pass would stay and boxes that have parted would
        // still seem to touch.
        _manifold->clearManifold();
        result->setPersistentManifold(_manifold);
        const btTransform& a = body0->getWorldTransform();
        const btTransform& b = body1->getWorldTransform();
        if (!BoxesOverlap(a, HalfExtents(*body0), b, HalfExtents(*body1))) return;
        const btVector3 between = b.getOrigin() - a.getOrigin();
        // Boxes with the same centre give a zero vector, which has no direction to normalize, so
        // up is used.
        const btVector3 normal = between.fuzzyZero() ? btVector3(0, 1, 0) : between.normalized();
        // Centres at (0, 0, 0) and (2, 0, 0) give a point at (1, 0, 0).
        result->addContactPoint(normal, (a.getOrigin() + b.getOrigin()) * 0.5f, 0.0f);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // One means that the whole motion is free, so this pair never shortens it.
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

private:
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace

// A manifold shared with other parts of a compound keeps the full test, as emptying it would
// drop their points.
btCollisionAlgorithm* TriggerDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* sharedManifold,
                                                       ebtDispatcherQueryType queryType) {
    const bool triggerPair = !body0->getCollisionObject()->hasContactResponse() ||
                             !body1->getCollisionObject()->hasContactResponse();
    // Closest-point queries need real distances, which the overlap test does not give, and
    // HalfExtents needs both shapes to be boxes.
    if (queryType != BT_CONTACT_POINT_ALGORITHMS || sharedManifold || !triggerPair || !IsBox(*body0) ||
        !IsBox(*body1))
        return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    // Bullet destroys an algorithm by calling its destructor and handing the memory back to the
    // dispatcher, so it must come from there and not from plain new.
    void* memory = allocateCollisionAlgorithm(sizeof(BoxOverlapAlgorithm));
    return new (memory) BoxOverlapAlgorithm(info, body0, body1);
}

}  // namespace engine
