/*
 * Keeps a body's settings in the component and passes them, along with velocities and pushes, to
 * its record in the physics world. Mass, gravity flag, kinematic flag and constraints travel
 * through SettingsChanged, while velocities live only in the Bullet body and are read and written
 * there. The record is looked up anew at each call, so a push or velocity given while the body is
 * out of the world is lost, whereas a setting still lands in its field.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Null both when the engine has no physics world and when the body is not in it, so callers test
// one pointer for both.
BodyRecord* RecordOf(const Rigidbody& rb) {
    auto* world = rb.engine().FindSystem<PhysicsWorld>();
    return world ? world->Find(rb) : nullptr;
}

// A force as Bullet takes it: spread over the step or at once and, for the modes that ignore
// the mass, times the mass that Bullet divides by.
struct BulletPush {
    btVector3 amount;
    bool atOnce;
};

// With a mass of 2, an Acceleration of 3 becomes a force of 6, which Bullet's division by the mass
// turns back into 3; a Force of 3 passes unchanged and accelerates the body by 1.5.
BulletPush PushOf(Vec3 force, ForceMode mode, float mass) {
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    return {ToBullet(ignoresMass ? force * mass : force), atOnce};
}

}  // namespace

void Rigidbody::OnEnable() {
    engine().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = engine().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Rigidbody::SettingsChanged() {
    auto* world = engine().FindSystem<PhysicsWorld>();
    if (BodyRecord* record = world ? world->Find(*this) : nullptr) world->ApplySettings(*record);
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of zero to mean a static body. The test comes before the write, so a
    // refused value changes neither the field nor the body.
    if (mass <= 0.0f) {
        Log::Warning("Rigidbody on '" + gameObject().name() + "': a mass of " + std::to_string(mass) +
                     " is refused; the mass stays " + std::to_string(_mass));
        return;
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (drag < 0.0f) {
        Log::Warning("Rigidbody on '" + gameObject().name() + "': a drag of " + std::to_string(drag) +
                     " is refused; the drag stays " + std::to_string(_drag));
        return;
    }
    // No SettingsChanged here: ApplySettings takes in mass, flags and constraints, but not drag.
    _drag = drag;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

Vec3 Rigidbody::velocity() const {
    BodyRecord* record = RecordOf(*this);
    return record ? FromBullet(record->body->getLinearVelocity()) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (BodyRecord* record = RecordOf(*this)) {
        record->body->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move sleeping bodies, so the new velocity needs a wake-up; `true` wakes
        // kinematic bodies too, which a plain activate() leaves alone.
        record->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    BodyRecord* record = RecordOf(*this);
    return record ? FromBullet(record->body->getAngularVelocity()) : Vec3{};
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (BodyRecord* record = RecordOf(*this)) {
        record->body->setAngularVelocity(ToBullet(velocity));
        record->body->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    BodyRecord* record = RecordOf(*this);
    if (!record || _isKinematic) return;
    const BulletPush push = PushOf(force, mode, _mass);
    // An impulse changes the velocity now, so velocity() shows it right after; a force is summed
    // up and shows only after the step.
    if (push.atOnce) {
        record->body->applyCentralImpulse(push.amount);
    } else {
        record->body->applyCentralForce(push.amount);
    }
    record->body->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    BodyRecord* record = RecordOf(*this);
    if (!record || _isKinematic) return;
    btRigidBody& body = *record->body;
    // Bullet wants the point relative to the centre of mass, along world axes: a push at (1, 2, 0)
    // on a body centred at (1, 1, 0) has the arm (0, 1, 0).
    const btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
    const BulletPush push = PushOf(force, mode, _mass);
    if (push.atOnce) {
        body.applyImpulse(push.amount, arm);
    } else {
        body.applyForce(push.amount, arm);
    }
    body.activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
    // Nothing moves yet; a second call before the step replaces the first target.
    if (BodyRecord* record = RecordOf(*this)) record->moveTarget = position;
}

bool Rigidbody::IsSleeping() const {
    BodyRecord* record = RecordOf(*this);
    return record && record->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (BodyRecord* record = RecordOf(*this)) record->body->activate(true);
}

REGISTER_COMPONENT(Rigidbody);

}  // namespace engine
