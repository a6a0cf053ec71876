#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerDispatcher.h"

namespace engine {

namespace {

Pose PoseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

// `pose` seen from `frame`.
Pose Relative(const Pose& frame, const Pose& pose) {
    Quat inverse = frame.rotation.Inverse();
    return {inverse * (pose.position - frame.position), inverse * pose.rotation};
}

// Whether a pose relative to a body is the body's own, but for rounding.
bool AtOrigin(const Pose& pose) {
    constexpr float kNear = 1e-6f;
    return pose.position.SqrMagnitude() <= kNear * kNear && std::abs(pose.rotation.w) >= 1.0f - kNear;
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    auto free = [c](RigidbodyConstraints axis) { return HasConstraint(c, axis) ? 0.0f : 1.0f; };
    return {free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
            free(RigidbodyConstraints::FreezeRotationZ)};
}

// Bullet scales the velocity by (1 - damping) ^ step; drag keeps (1 - drag * step) per step.
float DampingFor(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    float kept = std::max(0.0f, 1.0f - drag * step);
    return 1.0f - std::pow(kept, 1.0f / step);
}

// Bullet's pools of contact manifolds and pair algorithms hold 4096 of each by default, and it
// writes through every page of them when the world is made: some 4 MB, which cost a level's load
// more than the rest of the world's setup. The busiest level of the game keeps about 32 pairs at
// once; past a pool's end Bullet takes what it needs from the heap, so a smaller pool only moves
// where an unusual crowd lives.
btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int kPooledPairs = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

class BodyWaker final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (body && !body->isStaticOrKinematicObject()) body->activate(true);
        return true;
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      _dispatcher(std::make_unique<TriggerDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<PairFilter>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    _world->setGravity(ToBullet(kGravity));
    // Colliders that stand still keep their boxes; moves update them one by one.
    _world->setForceUpdateAllAabbs(false);
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    // The solver stops refining contact impulses once a pass changes the velocities by less than
    // about a millimetre per second in all (the sum of their squares): resting contacts settle
    // in a few of the passes, and the full count remains for those that need it.
    _world->getSolverInfo().m_leastSquaresResidualThreshold = 1e-6f;
}

// Bullet must let go of the objects before they are freed.
PhysicsWorld::~PhysicsWorld() {
    for (auto& c : _colliders)
        if (c->object) _world->removeCollisionObject(c->object.get());
    for (auto& b : _bodies) _world->removeRigidBody(b->body.get());
}

btCollisionWorld& PhysicsWorld::bullet() {
    return *_world;
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Add(Collider& collider) {
    if (_colliderIndex.contains(&collider)) return;
    auto owned = std::make_unique<ColliderRecord>(collider);
    ColliderRecord& record = *owned;
    _colliders.push_back(std::move(owned));
    _colliderIndex[&collider] = &record;
    ReadCollider(record);
    Attach(record);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = _colliderIndex.find(&collider);
    if (it == _colliderIndex.end()) return;
    ColliderRecord* record = it->second;
    Detach(*record);
    _colliderIndex.erase(it);
    std::erase_if(_colliders, [record](const auto& owned) { return owned.get() == record; });
    _contacts.End(collider);
}

void PhysicsWorld::DispatchEndedContacts() {
    _contacts.DispatchEnded();
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (auto it = _colliderIndex.find(&collider); it != _colliderIndex.end()) Reattach(*it->second);
}

// Reads what the collider is now; the record must be detached.
void PhysicsWorld::ReadCollider(ColliderRecord& record) {
    const Collider& c = *record.collider;
    record.shape = c.shape();
    record.bulletShape = MakeBulletShape(record.shape);
    record.layers = LayerBit(c.layer());
    record.mask = c.mask();
    record.trigger = c.isTrigger();
}

BodyRecord* PhysicsWorld::BodyAbove(ColliderRecord& record) const {
    record.chain.clear();
    for (const Transform* t = &record.collider->transform(); t; t = t->parent()) {
        record.chain.push_back(t->gameObject().id());
        if (auto it = _bodiesByObject.find(&t->gameObject()); it != _bodiesByObject.end()) return it->second;
    }
    return nullptr;
}

bool PhysicsWorld::HierarchyUnchanged(const ColliderRecord& record) const {
    const Transform* t = &record.collider->transform();
    for (HandleId expected : record.chain) {
        if (!t || t->gameObject().id() != expected) return false;
        t = t->parent();
    }
    return record.body || !t;
}

void PhysicsWorld::Attach(ColliderRecord& record) {
    BodyRecord* body = BodyAbove(record);
    record.body = body;
    record.owner = body ? &body->rigidbody->gameObject() : &record.collider->gameObject();
    if (body && record.collider->JoinsBodyShape()) {
        body->children.push_back(&record);
        RebuildShape(*body);
        return;
    }
    record.pose = record.collider->worldPose();
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.bulletShape.get());
    record.object->setWorldTransform(ToBullet(record.pose));
    record.object->setUserPointer(static_cast<BulletObjectInfo*>(&record));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    record.object->setCollisionFlags(flags);
    record.stirred = true;
    _world->addCollisionObject(record.object.get());
    if (!record.trigger) WakeBodiesNear(*record.object);
}

void PhysicsWorld::Detach(ColliderRecord& record) {
    if (record.object) {
        if (!record.trigger) WakeBodiesNear(*record.object);
        _world->removeCollisionObject(record.object.get());
        record.object.reset();
        record.stirred = false;
    } else if (record.body) {
        std::erase(record.body->children, &record);
        RebuildShape(*record.body);
    }
    record.body = nullptr;
    record.childIndex = -1;
}

void PhysicsWorld::Reattach(ColliderRecord& record) {
    Detach(record);
    ReadCollider(record);
    Attach(record);
}

// A body that starts sleeping stays put until woken, also when what held it up goes away.
void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    BodyWaker waker;
    _broadphase->aabbTest(min, max, waker);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (_bodyIndex.contains(&rigidbody)) return;
    if (_bodiesByObject.contains(&rigidbody.gameObject())) {
        Log::Warning("A second Rigidbody on '" + rigidbody.gameObject().name() + "' is ignored");
        return;
    }
    auto owned = std::make_unique<BodyRecord>(rigidbody);
    BodyRecord& record = *owned;
    record.owner = &rigidbody.gameObject();
    record.pose = PoseOf(rigidbody.transform());
    record.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, record.compound.get());
    info.m_startWorldTransform = ToBullet(record.pose);
    record.body = std::make_unique<btRigidBody>(info);
    record.body->setUserPointer(static_cast<BulletObjectInfo*>(&record));
    // A spinning body keeps its angular velocity between contacts, as game physics does.
    record.body->setFlags(record.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    ApplyMassAndMode(record);
    _world->addRigidBody(record.body.get());
    _bodies.push_back(std::move(owned));
    _bodyIndex[&rigidbody] = &record;
    _bodiesByObject[&rigidbody.gameObject()] = &record;

    // Colliders at or below the body's object now belong to it.
    const Transform& root = rigidbody.transform();
    for (auto& c : _colliders)
        if (c->collider->transform().IsChildOf(root)) Reattach(*c);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    auto it = _bodyIndex.find(&rigidbody);
    if (it == _bodyIndex.end()) return;
    BodyRecord* record = it->second;
    _bodyIndex.erase(it);
    _bodiesByObject.erase(&rigidbody.gameObject());
    record->children.clear();
    _world->removeRigidBody(record->body.get());
    for (auto& c : _colliders) {
        if (c->body != record) continue;
        if (!c->object) c->body = nullptr;  // its compound goes with the body
        Reattach(*c);
    }
    std::erase_if(_bodies, [record](const auto& owned) { return owned.get() == record; });
}

BodyRecord* PhysicsWorld::Find(const Rigidbody& rigidbody) const {
    auto it = _bodyIndex.find(&rigidbody);
    return it == _bodyIndex.end() ? nullptr : it->second;
}

void PhysicsWorld::ApplySettings(BodyRecord& record) {
    _world->removeRigidBody(record.body.get());
    ApplyMassAndMode(record);
    _world->addRigidBody(record.body.get());
}

// The body must be out of the world.
void PhysicsWorld::ApplyMassAndMode(BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    btRigidBody& body = *record.body;
    const bool kinematic = rb.isKinematic();
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    btVector3 inertia(0, 0, 0);
    const float mass = kinematic ? 0.0f : rb.mass();
    if (mass > 0.0f) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    const int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(rb.useGravity() ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? ToBullet(kGravity) : btVector3(0, 0, 0));
    body.setAngularFactor(AngularFactor(rb.constraints()));
    body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.activate(true);
    record.dynamic = !kinematic;
}

// The body must be in the world; it leaves and joins again so the broad phase pairs it anew.
void PhysicsWorld::RebuildShape(BodyRecord& record) {
    _world->removeRigidBody(record.body.get());
    const Pose frame = PoseOf(record.rigidbody->transform());
    record.layers = 0;
    record.mask = 0;
    for (size_t i = 0; i < record.children.size(); ++i) {
        ColliderRecord& child = *record.children[i];
        child.childIndex = static_cast<int>(i);
        child.pose = Relative(frame, child.collider->worldPose());
        record.layers |= child.layers;
        record.mask |= child.mask;
    }
    if (record.children.size() == 1 && AtOrigin(record.children.front()->pose)) {
        record.body->setCollisionShape(record.children.front()->bulletShape.get());
        record.compound.reset();
    } else {
        // A body has a few colliders: testing each beats keeping a tree of them.
        auto compound = std::make_unique<btCompoundShape>(false);
        for (ColliderRecord* child : record.children)
            compound->addChildShape(ToBullet(child->pose), child->bulletShape.get());
        record.body->setCollisionShape(compound.get());
        record.compound = std::move(compound);
    }
    ApplyMassAndMode(record);
    _world->addRigidBody(record.body.get());
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::FixedStep(float dt) {
    for (auto& c : _colliders) SyncCollider(*c);
    for (auto& b : _bodies) SyncBody(*b, dt);
    _world->stepSimulation(dt, 0);
    SettleStandingColliders();
    ReadBack();
    CollectContacts();
    _contacts.Dispatch();
}

// Only a change of a transform moves, resizes or rehangs a collider; the rest of its volume
// changes through its setters, which refresh it at once.
void PhysicsWorld::SyncCollider(ColliderRecord& record) {
    const Collider& c = *record.collider;
    const bool filterChanged =
        LayerBit(c.layer()) != record.layers || c.mask() != record.mask || c.isTrigger() != record.trigger;
    if (!filterChanged && !c.transform().ChangedSince(record.seen)) return;
    record.seen = Transform::LatestChange();
    if (filterChanged || !HierarchyUnchanged(record) || c.shape() != record.shape) return Reattach(record);
    if (record.object) {
        Pose pose = c.worldPose();
        if (pose == record.pose) return;
        if (!record.trigger) WakeBodiesNear(*record.object);
        record.pose = pose;
        record.object->setWorldTransform(ToBullet(pose));
        record.object->setActivationState(ACTIVE_TAG);
        record.stirred = true;
        _world->updateSingleAabb(record.object.get());
        if (!record.trigger) WakeBodiesNear(*record.object);
    } else if (record.body) {
        Pose pose = Relative(PoseOf(record.body->rigidbody->transform()), c.worldPose());
        if (pose == record.pose) return;
        record.pose = pose;
        if (record.body->compound) {
            record.body->compound->updateChildTransform(record.childIndex, ToBullet(pose));
        } else if (!AtOrigin(pose)) {
            RebuildShape(*record.body);
        }
    }
}

void PhysicsWorld::SyncBody(BodyRecord& record, float dt) {
    Transform& t = record.rigidbody->transform();
    if (record.moveTarget) {
        t.SetPosition(*record.moveTarget);
        record.moveTarget.reset();
    }
    btRigidBody& body = *record.body;
    if (!t.ChangedSince(record.seen)) return SyncDrag(record, dt);
    record.seen = Transform::LatestChange();
    Pose pose = PoseOf(t);
    if (pose != record.pose) {
        record.pose = pose;
        body.setWorldTransform(ToBullet(pose));
        // A kinematic body keeps its last pose as the interpolation start, so the step gives it
        // the velocity of the move; a dynamic body is placed there, keeping its velocity.
        if (!body.isKinematicObject()) body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    SyncDrag(record, dt);
}

void PhysicsWorld::SyncDrag(BodyRecord& record, float dt) {
    btRigidBody& body = *record.body;
    const float drag = record.rigidbody->drag();
    if (drag != record.dampedDrag || dt != record.dampedStep) {
        record.dampedDrag = drag;
        record.dampedStep = dt;
        body.setDamping(DampingFor(drag, dt), 0.0f);
    }
}

// A sleeping collider is not tested against other sleeping ones: their contact, as last
// found, stands until one of them moves.
void PhysicsWorld::SettleStandingColliders() {
    for (auto& record : _colliders) {
        if (!record->stirred) continue;
        record->stirred = false;
        record->object->setActivationState(ISLAND_SLEEPING);
    }
}

// Since the colliders were synced, only bodies have moved, and the colliders that make up a
// body's shape sit where they were on it.
void PhysicsWorld::ReadBack() {
    for (auto& record : _bodies) {
        const btRigidBody& body = *record->body;
        if (body.isKinematicObject() || !body.isActive()) continue;
        Transform& t = record->rigidbody->transform();
        Pose pose = FromBullet(body.getWorldTransform());
        t.SetPositionAndRotation(pose.position, pose.rotation);
        record->pose = PoseOf(t);
        record->seen = Transform::LatestChange();
    }
    const std::uint64_t now = Transform::LatestChange();
    for (auto& record : _bodies)
        for (ColliderRecord* child : record->children) child->seen = now;
}

// Manifold points at or below zero distance are overlaps; a body's compound tells by the
// point's child index which of its colliders is touched. A manifold holds up to four points,
// mostly of one pair of colliders: each pair is handed on once.
void PhysicsWorld::CollectContacts() {
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        if (!InfoOf(a).trigger && !InfoOf(b).trigger) continue;
        const ColliderRecord* lastFirst = nullptr;
        const ColliderRecord* lastSecond = nullptr;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            if (point.getDistance() > 0.0f) continue;
            ColliderRecord* first = ColliderAt(a, point.m_index0);
            ColliderRecord* second = ColliderAt(b, point.m_index1);
            if (!first || !second || (first == lastFirst && second == lastSecond)) continue;
            lastFirst = first;
            lastSecond = second;
            if ((first->trigger || second->trigger) && LayersMeet(*first, *second))
                _contacts.Touching(*first->collider, *second->collider);
        }
    }
}

}  // namespace engine
