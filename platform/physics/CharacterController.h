// Moves its object by Move and SimpleMove, sliding along what it runs into instead of passing
// through it. Its volume is an upright capsule (whatever the object's rotation) around
// `center`. It stops at solid colliders, steps onto ledges up to `stepOffset` high, walks
// slopes up to `slopeLimit`, keeps `skinWidth` away from what it runs into, and is neither
// moved by physics nor pushes bodies; bodies and triggers meet it like any other collider.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleProbe;
class PhysicsWorld;
struct QueryFilter;

class CharacterController final : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    float radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Changed();
    }
    float height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        Changed();
    }
    float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float stepOffset) { _stepOffset = stepOffset; }
    float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float skinWidth) { _skinWidth = skinWidth; }
    // Degrees from the horizontal; steeper surfaces are walls.
    float slopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }

    // Moves by `motion` (world units) as far as the world lets it. A disabled controller does
    // not move; the call is logged.
    void Move(Vec3 motion);
    // Moves at `speed` (units per second) over the current time step, ignoring its vertical
    // part, and falls under gravity while not grounded.
    void SimpleMove(Vec3 speed);
    // Whether ground was right below after the last move.
    bool isGrounded() const { return _isGrounded; }
    // The last move as it happened, divided by its time step.
    Vec3 velocity() const { return _velocity; }

    ColliderShape shape() const override;
    Pose worldPose() const override;
    bool JoinsBodyShape() const override { return false; }

    static void DeclareFields(Fields<CharacterController>& f) {
        f.Inherit<Collider>();
        f("radius", &CharacterController::_radius).Min(0);
        f("height", &CharacterController::_height).Min(0);
        f("stepOffset", &CharacterController::_stepOffset).Min(0);
        f("skinWidth", &CharacterController::_skinWidth).Min(0);
        f("slopeLimit", &CharacterController::_slopeLimit).Min(0).Max(90).Unit("degrees");
    }

private:
    struct Motion;
    enum class SlideMode { Across, Land, Rise };
    struct Slid {
        Vec3 at;
        bool landed = false;  // came down on ground
    };

    bool LogIfDisabled(const char* call) const;
    Vec3 Depenetrate(const Motion& m, Vec3 at) const;
    Slid Walk(const Motion& m, Vec3 from, Vec3 across, float vertical, float lift) const;
    Slid Slide(const Motion& m, Vec3 from, Vec3 motion, SlideMode mode) const;
    bool IsGround(const Motion& m, Vec3 normal, Vec3 point, Vec3 capsuleCenter) const;
    bool GroundBelow(const Motion& m, Vec3 at) const;
    bool IsWalkable(Vec3 normal) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _slopeLimit = 45.0f;

    std::unique_ptr<CapsuleProbe> _probe;
    bool _isGrounded = false;
    Vec3 _velocity;
    float _fallSpeed = 0.0f;
};

}  // namespace engine
