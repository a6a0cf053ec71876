// The physics of one engine: a Bullet world stepped once per fixed step, without sub-steps.
// Before the step it takes in what code changed since the last one (colliders enabled, moved,
// resized or put on another layer, hierarchies changed, bodies moved by their transforms);
// after it, it writes the poses of the dynamic bodies back to their transforms and reports the
// trigger contacts of the step.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/physics/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionWorld;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class GameObject;
class PairFilter;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    // Colliders and bodies join while enabled in an active object.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Takes in a change of the collider's volume, trigger flag or mask.
    void Refresh(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    // Reports now the exits owed to contacts of colliders that stopped taking part.
    void DispatchEndedContacts();

    // Null while the body is not in the world.
    BodyRecord* Find(const Rigidbody& rigidbody) const;
    // Takes in the body's mass, kinematic flag, gravity flag and constraints.
    void ApplySettings(BodyRecord& record);

    // For queries; what Bullet holds now.
    btCollisionWorld& bullet();

private:
    void ReadCollider(ColliderRecord& record);
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void Reattach(ColliderRecord& record);
    BodyRecord* BodyAbove(ColliderRecord& record) const;
    bool HierarchyUnchanged(const ColliderRecord& record) const;
    void RebuildShape(BodyRecord& body);
    void ApplyMassAndMode(BodyRecord& body);
    void WakeBodiesNear(const btCollisionObject& object);

    void SyncCollider(ColliderRecord& record);
    void SyncBody(BodyRecord& body, float dt);
    void SyncDrag(BodyRecord& body, float dt);
    void SettleStandingColliders();
    void ReadBack();
    void CollectContacts();

    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<PairFilter> _filter;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<std::unique_ptr<ColliderRecord>> _colliders;  // in the order they joined
    std::unordered_map<const Collider*, ColliderRecord*> _colliderIndex;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::unordered_map<const Rigidbody*, BodyRecord*> _bodyIndex;
    std::unordered_map<const GameObject*, BodyRecord*> _bodiesByObject;
    ContactTracker _contacts;
};

}  // namespace engine
