// A body moved by the physics step: gravity, forces, collisions with other colliders. Its
// shape is made of the solid colliders on its object and on children without a body of their
// own. A kinematic body is moved only by its transform (or MovePosition) and pushes dynamic
// bodies out of its way. The body's pose is its object's position and rotation; moving the
// transform of a dynamic body from code places the body there at the next step, keeping its
// velocity.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next step: velocity += force * step / mass
    Acceleration,    // like Force, ignoring the mass: velocity += acceleration * step
    Impulse,         // at once: velocity += impulse / mass
    VelocityChange,  // at once, ignoring the mass: velocity += change
};

// Rotation axes (world axes) that physics does not turn the body about.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezeRotationX = 1,
    FreezeRotationY = 2,
    FreezeRotationZ = 4,
    FreezeRotation = 7,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

template <>
struct EnumNames<RigidbodyConstraints> {
    static constexpr std::pair<std::string_view, RigidbodyConstraints> values[] = {
        {"None", RigidbodyConstraints::None},
        {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
        {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
        {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
        {"FreezeRotation", RigidbodyConstraints::FreezeRotation}};
};

class Rigidbody final : public Component {
public:
    float mass() const { return _mass; }
    // A mass of zero or less is refused with a warning.
    void SetMass(float mass);
    // Share of the velocity lost per second: each step keeps (1 - drag * step) of it.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World units per second; zero while the body is not in the world (object inactive).
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // Forces wake a sleeping body. A body not in the world ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Also turns the body: the force acts at `position` (world space) instead of the centre.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // Moves the body and its transform to `position` at the next step; a kinematic body pushes
    // what is in its way as it goes.
    void MovePosition(Vec3 position);

    // A body at rest for a while stops being simulated until something wakes it.
    bool IsSleeping() const;
    void WakeUp();

    static void DeclareFields(Fields<Rigidbody>& f) {
        f("mass", &Rigidbody::_mass).Min(1e-7);
        f("drag", &Rigidbody::_drag).Min(0);
        f("useGravity", &Rigidbody::_useGravity);
        f("isKinematic", &Rigidbody::_isKinematic);
        f("constraints", &Rigidbody::_constraints);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SettingsChanged();

    float _mass = 1.0f;
    float _drag = 0.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
};

}  // namespace engine
