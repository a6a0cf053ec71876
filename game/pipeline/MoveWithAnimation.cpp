/*
 * Starts a clip, a turn and a walk together, and completes when the walk ends. Execute fixes the
 * goal point and the direction once; Walk then renews the body's velocity each frame until the
 * body is close enough. The direction is measured from `original`, but the stopping distance from
 * the receiver's body.
 */
#include "game/pipeline/MoveWithAnimation.h"

#include <cmath>

#include "game/pipeline/ReceiverTasks.h"
#include "platform/engine/Time.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
// Body speeds are given per physics step of 1/40 s.
constexpr float kStepsPerSecond = 40.0f;
constexpr float kShortest = 1e-5f;
}  // namespace

void MoveWithAnimation::DeclareFields(engine::Fields<MoveWithAnimation>& f) {
    f("targetsPos", &MoveWithAnimation::targetsPos);
    f("original", &MoveWithAnimation::original);
    f("speed", &MoveWithAnimation::speed);
    f("durationRotate", &MoveWithAnimation::durationRotate).Min(0).Unit("s");
    f("distanceStop", &MoveWithAnimation::distanceStop).Min(0);
    f("backwards", &MoveWithAnimation::backwards);
    f("_clipPlayer", &MoveWithAnimation::_clipPlayer);
    f("_move", &MoveWithAnimation::_move);
}

void MoveWithAnimation::Execute(ITaskReceiver& receiver) {
    engine::GameObject* mover = original.Get();
    if (!mover) return Skip("its 'original' is not set");
    engine::GameObject* goal = GetNear(targetsPos, mover->transform().position());
    if (!goal) return Skip("it has no target");
    if (auto* clips = _clipPlayer.Get()) clips->Play(_move);

    const engine::Vec3 point = goal->transform().position();
    const engine::Vec3 toPoint = point - mover->transform().position();
    // A mover already at the point gets a zero direction, since so short a vector has no
    // dependable one.
    const engine::Vec3 direction =
        toPoint.Magnitude() < kShortest ? engine::Vec3::Zero() : toPoint.Normalized();
    // Walking backwards still goes to the point; only the facing turns round.
    const engine::Vec3 facing = backwards ? direction * -1.0f : direction;
    // Yaw is measured from +z toward +x: facing +z gives 0 degrees and facing +x gives 90. Height
    // plays no part.
    const float yaw = std::atan2(facing.x, facing.z) * engine::kRad2Deg;
    engine::Tweens::Rotate(mover->transform(), {0.0f, yaw, 0.0f}, durationRotate);
    StartOnRunner(Walk(receiver.GetBody(), point, direction));
}

engine::Routine MoveWithAnimation::Walk(engine::Handle<engine::Rigidbody> body, engine::Vec3 point,
                                        engine::Vec3 direction) {
    // A body that has gone ends the loop, and the task still completes so that the pipeline can go
    // on.
    while (auto* b = body.Get()) {
        if ((b->transform().position() - point).Magnitude() <= distanceStop) break;
        // At a fixed step of 1/40 s the factor is 1, so speed 2.3 stays 2.3; at 1/50 s it becomes
        // 1.84.
        b->SetVelocity(direction * (speed * kStepsPerSecond * engine::Time::fixedDeltaTime()));
        co_await engine::NextFrame();
    }
    Complete();
}

}  // namespace game
