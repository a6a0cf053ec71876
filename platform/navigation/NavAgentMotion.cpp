/*
 * Drives an agent by steering a velocity towards the next corner of its corridor and letting the
 * corridor decide where the step ends. The destination kept here is the point asked for, while the
 * corridor holds the planned path.
 */
#include "platform/navigation/NavAgentMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavAgentMotion::NavAgentMotion(const NavMesh& mesh, NavAgentSettings settings)
    : corridor_(mesh), settings_(settings) {}

bool NavAgentMotion::Warp(Vec3 position) {
    destination_.reset();
    velocity_ = Vec3::Zero();
    // Set before snapping, so that a failed warp still reports the requested position.
    position_ = position;
    if (!corridor_.Reset(position)) return false;
    position_ = corridor_.Position();
    return true;
}

bool NavAgentMotion::Relocate(const NavMesh& mesh, Vec3 position) {
    corridor_ = NavCorridor(mesh);
    // Warp clears both, so they are saved first. The cleared destination also makes SetDestination
    // below plan afresh instead of returning early.
    std::optional<Vec3> destination = destination_;
    Vec3 velocity = velocity_;
    if (!Warp(position)) return false;
    velocity_ = velocity;
    if (destination) SetDestination(*destination);
    return true;
}

bool NavAgentMotion::SetDestination(Vec3 destination) {
    if (destination_ == destination) return HasPath();
    destination_ = destination;
    return corridor_.SetTarget(destination) != NavPathStatus::Invalid;
}

void NavAgentMotion::ResetPath() {
    destination_.reset();
    corridor_.ClearTarget();
}

Vec3 NavAgentMotion::DesiredVelocity(float distanceToStop) const {
    if (distanceToStop <= 0.0f) return Vec3::Zero();
    std::vector<Vec3> next = corridor_.NextCorners(1);
    if (next.empty()) return Vec3::Zero();
    // The fastest speed from which the acceleration can still stop the agent in time.
    float brakingSpeed = std::sqrt(2.0f * settings_.acceleration * distanceToStop);
    // With an acceleration of 8, a distance of 1 allows sqrt(16) = 4, capped by a speed of 3.5; at
    // 0.25 the limit is 2.
    return (next.front() - position_).Normalized() * std::min(settings_.speed, brakingSpeed);
}

void NavAgentMotion::Update(float dt) {
    if (dt <= 0.0f || !corridor_.IsOnMesh()) return;
    // A distance of 0 makes the desired velocity zero, so an agent without a path brakes too.
    float distanceToStop = HasPath() && !stopped_ ? RemainingDistance() - settings_.stoppingDistance : 0.0f;
    velocity_ = Vec3::MoveTowards(velocity_, DesiredVelocity(distanceToStop), settings_.acceleration * dt);
    corridor_.MovePosition(position_ + velocity_ * dt);
    position_ = corridor_.Position();
}

}  // namespace engine
