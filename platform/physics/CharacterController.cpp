#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/CapsuleProbe.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldRay.h"

namespace engine {

namespace {

constexpr int kMaxSurfaces = 3;
constexpr int kMaxDepenetrations = 4;
constexpr float kMinMove = 1e-5f;
// How far past a ledge's edge, and from how high, the ledge's top is looked for.
constexpr float kLedgeProbeInset = 0.02f;
constexpr float kLedgeProbeRise = 0.05f;

}  // namespace

// What one move works with: the world, what the capsule collides with, and how high ground
// may be for it to stand on (the feet at the start of the move plus the step offset).
struct CharacterController::Motion {
    PhysicsWorld& world;
    QueryFilter filter;
    float highestGround;
};

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

ColliderShape CharacterController::shape() const {
    return ColliderShape::Capsule(_radius, _height, CapsuleDirection::Y, transform().lossyScale());
}

Pose CharacterController::worldPose() const {
    return {transform().TransformPoint(center()), Quat::Identity()};
}

bool CharacterController::IsWalkable(Vec3 normal) const {
    return normal.y >= std::cos(_slopeLimit * kDeg2Rad) - 1e-4f;
}

bool CharacterController::LogIfDisabled(const char* call) const {
    if (isActiveAndEnabled()) return false;
    Log::Warning(std::string("CharacterController.") + call + " on '" + gameObject().name() +
                 "' is ignored: the controller is disabled");
    return true;
}

void CharacterController::Move(Vec3 motion) {
    if (LogIfDisabled("Move")) return;
    const ColliderShape capsule = shape();
    if (!_probe || _probe->shape() != capsule) _probe = std::make_unique<CapsuleProbe>(capsule);
    const Rigidbody* body = attachedRigidbody();
    const Vec3 start = worldPose().position;
    const Motion m{engine().System<PhysicsWorld>(),
                   {mask(), false, body ? &body->gameObject() : &gameObject(), LayerBit(layer())},
                   start.y - capsule.height * 0.5f + _stepOffset};

    const Vec3 from = Depenetrate(m, start);
    const Vec3 across{motion.x, 0.0f, motion.z};
    const bool stepping = _isGrounded && _stepOffset > 0.0f && across.SqrMagnitude() > 0.0f;
    Slid walked = Walk(m, from, across, motion.y, stepping ? _stepOffset : 0.0f);
    // A raised walk that does not come down on ground (a ledge too high, a slope too steep, a
    // drop) is taken again at floor level.
    if (stepping && !walked.landed) walked = Walk(m, from, across, motion.y, 0.0f);

    transform().SetPosition(transform().position() + (walked.at - start));
    const float dt = Time::deltaTime();
    _velocity = dt > 0.0f ? (walked.at - start) / dt : Vec3::Zero();
    _isGrounded = GroundBelow(m, walked.at);
}

void CharacterController::SimpleMove(Vec3 speed) {
    if (LogIfDisabled("SimpleMove")) return;
    const float dt = Time::deltaTime();
    _fallSpeed = _isGrounded ? 0.0f : _fallSpeed + PhysicsWorld::kGravity.y * dt;
    Move({speed.x * dt, _fallSpeed * dt, speed.z * dt});
}

Vec3 CharacterController::Depenetrate(const Motion& m, Vec3 at) const {
    for (int i = 0; i < kMaxDepenetrations; ++i) {
        std::optional<Vec3> push = _probe->Penetration(m.world, at, m.filter);
        if (!push) break;
        at += *push;
    }
    return at;
}

// Up by `lift`, across, then down by the vertical part of the motion and the lift, and after a
// lift by the skin width as well, to come down on ground a skin width below.
CharacterController::Slid CharacterController::Walk(const Motion& m, Vec3 from, Vec3 across, float vertical,
                                                    float lift) const {
    Vec3 at = from;
    if (lift > 0.0f) at = Slide(m, at, Vec3::Up() * lift, SlideMode::Rise).at;
    const float raised = at.y - from.y;
    at = Slide(m, at, across, SlideMode::Across).at;
    const float down = vertical - raised - (lift > 0.0f ? _skinWidth : 0.0f);
    return Slide(m, at, Vec3::Up() * down, down < 0.0f ? SlideMode::Land : SlideMode::Rise);
}

// Collide and slide: stop short of what is hit by the skin width, then go on with what is left
// of the motion along the surface; along the crease of two surfaces; not at all after three.
// Going across, every surface counts as an upright wall, so only what the walk's lift clears
// is climbed; landing ends on ground and slides down steeper surfaces; rising stops at the
// first thing above.
CharacterController::Slid CharacterController::Slide(const Motion& m, Vec3 from, Vec3 motion,
                                                     SlideMode mode) const {
    Slid result{from};
    Vec3 remaining = motion;
    Vec3 firstPlane;
    for (int surfaces = 1;; ++surfaces) {
        const float length = remaining.Magnitude();
        if (length < kMinMove) break;
        const Vec3 direction = remaining / length;
        std::optional<CapsuleProbe::Hit> hit =
            _probe->Sweep(m.world, result.at, result.at + remaining, m.filter);
        if (!hit) {
            result.at += remaining;
            break;
        }
        const float travel = std::max(0.0f, hit->fraction * length - _skinWidth);
        result.at += direction * travel;
        if (mode == SlideMode::Land && IsGround(m, hit->normal, hit->point, result.at)) {
            result.landed = true;
            break;
        }
        if (mode == SlideMode::Rise || surfaces == kMaxSurfaces) break;

        Vec3 plane = hit->normal;
        if (mode == SlideMode::Across) {
            plane = Vec3{plane.x, 0.0f, plane.z};
            if (plane.SqrMagnitude() < 1e-6f) break;
            plane = plane.Normalized();
        }
        const Vec3 left = direction * (length - travel);
        remaining = Vec3::ProjectOnPlane(left, plane);
        if (surfaces == 1) {
            firstPlane = plane;
        } else if (Vec3::Dot(remaining, firstPlane) < 0.0f) {
            const Vec3 crease = Vec3::Cross(firstPlane, plane).Normalized();
            remaining = crease * Vec3::Dot(left, crease);
        }
    }
    return result;
}

// Ground is a surface within the slope limit, or the edge of a ledge whose top is: the round
// bottom of the capsule meets an edge at a slant, so the top is looked for just past it. Ground
// higher than the move allows is a wall.
bool CharacterController::IsGround(const Motion& m, Vec3 normal, Vec3 point, Vec3 capsuleCenter) const {
    if (point.y > m.highestGround) return false;
    if (IsWalkable(normal)) return true;
    const Vec3 outward = Vec3{point.x - capsuleCenter.x, 0.0f, point.z - capsuleCenter.z}.Normalized();
    const Vec3 above = point + outward * kLedgeProbeInset + Vec3::Up() * kLedgeProbeRise;
    const float reach = 2.0f * kLedgeProbeRise;
    std::optional<RayHit> top = CastRay(m.world, above, above + Vec3::Down() * reach, m.filter);
    return top && IsWalkable(top->normal) && above.y - top->fraction * reach <= m.highestGround;
}

// After a move the capsule rests a skin width above the ground (more on a slope), so the probe
// reaches a little further than two skins.
bool CharacterController::GroundBelow(const Motion& m, Vec3 at) const {
    const float reach = 2.0f * _skinWidth + 0.01f;
    std::optional<CapsuleProbe::Hit> hit = _probe->Sweep(m.world, at, at + Vec3::Down() * reach, m.filter);
    return hit && IsGround(m, hit->normal, hit->point, at + Vec3::Down() * (reach * hit->fraction));
}

REGISTER_COMPONENT(CharacterController);

}  // namespace engine
