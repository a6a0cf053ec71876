/*
 * Walks or turns the character for scripted tasks and reports the end through a callback. The
 * Start methods launch routines on this component, which wait between frames and call back when
 * done. WalkToPoint moves the transform along its own forward axis while turning it, whereas
 * WalkToTarget drives the rigidbody in a fixed straight direction. A target's position is read
 * once at the start, so a goal that moves later is not followed. A missing target still calls
 * back, so the waiting task can go on.
 */
#include "game/player/CharacterForcedMove.h"

#include <cmath>

#include "game/player/CharacterClipPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
// Scales _speed in WalkToTarget: with a fixed step of 0.02 s the factor is 40 * 0.02 = 0.8, so a
// _speed of 2 gives a velocity of 1.6.
constexpr float kStepsPerSecond = 40.0f;
// A shorter vector is treated as having no direction, so it is neither normalized nor looked
// along.
constexpr float kShortest = 1e-5f;
constexpr float kTurnSeconds = 0.2f;

// Yaw in degrees measured from +Z, ignoring height. With x as the first argument, a point straight
// along +Z gives 0 and one straight along +X gives 90.
float YawToward(engine::Vec3 from, engine::Vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
}
}  // namespace

void CharacterForcedMove::DeclareFields(engine::Fields<CharacterForcedMove>& f) {
    f("_distanceStop", &CharacterForcedMove::_distanceStop).Min(0);
    f("_speed", &CharacterForcedMove::_speed);
    f("_rotationLerpSpeed", &CharacterForcedMove::_rotationLerpSpeed);
    f("_durationRotate", &CharacterForcedMove::_durationRotate).Min(0).Unit("s");
}

void CharacterForcedMove::Init(engine::Handle<CharacterClipPlayer> clipPlayer,
                               engine::Handle<engine::Rigidbody> body) {
    _clipPlayer = clipPlayer;
    _body = body;
}

void CharacterForcedMove::StartMove(engine::Vec3 position, float speed, TaskCallback callBack) {
    StartRoutine(WalkToPoint(position, speed, std::move(callBack)));
}

void CharacterForcedMove::StartMove(engine::Handle<engine::GameObject> target, TaskCallback callBack,
                                    float distanceStop) {
    engine::GameObject* goal = target.Get();
    if (!goal) {
        engine::Log::Warning("Forced walk on '" + gameObject().name() + "' has no target; it ends at once");
        if (callBack) callBack();
        return;
    }
    // Both walks compare against this field, so the value also holds for later walks to a point.
    _distanceStop = distanceStop;
    StartRoutine(WalkToTarget(goal->transform().position(), std::move(callBack)));
}

void CharacterForcedMove::StartRotate(engine::Handle<engine::GameObject> target, TaskCallback callBack) {
    engine::GameObject* goal = target.Get();
    if (!goal) {
        engine::Log::Warning("Forced turn on '" + gameObject().name() + "' has no target; it ends at once");
        if (callBack) callBack();
        return;
    }
    StartRoutine(Rotate(goal->transform().position(), std::move(callBack)));
}

engine::Routine CharacterForcedMove::WalkToPoint(engine::Vec3 position, float speed, TaskCallback callBack) {
    engine::Transform& t = transform();
    while ((t.position() - position).Magnitude() > _distanceStop) {
        // The step follows the current facing, not the line to the point, so the path curves while
        // the heading turns. A speed of 2 in a frame of 0.016 s moves 0.032 units.
        t.SetPosition(t.position() + t.forward() * (speed * engine::Time::deltaTime()));
        // The heading is kept from one request to the next, so a walk blends from where the last one left
        // off.
        const engine::Vec3 toPoint = position - t.position();
        // On top of the point there is no direction to look in, so the last heading is kept.
        if (toPoint.Magnitude() > kShortest) {
            _heading = engine::Quat::Slerp(_heading, engine::Quat::LookRotation(toPoint, engine::Vec3::Up()),
                                           engine::Time::fixedDeltaTime() * _rotationLerpSpeed);
        }
        t.SetRotation(_heading);
        co_await engine::NextFrame();
    }
    if (callBack) callBack();
}

engine::Routine CharacterForcedMove::WalkToTarget(engine::Vec3 point, TaskCallback callBack) {
    SetClip(true);
    engine::Transform& t = transform();
    const engine::Vec3 toPoint = point - t.position();
    const engine::Vec3 direction =
        toPoint.Magnitude() <= kShortest ? engine::Vec3::Zero() : toPoint.Normalized();
    // The turn runs beside the walk, not before it. A zero direction gives a yaw of 0, since
    // atan2(0, 0) is 0.
    engine::Tween turn = engine::Tweens::Rotate(
        t, {0.0f, std::atan2(direction.x, direction.z) * engine::kRad2Deg, 0.0f}, _durationRotate);
    // The distance includes height, so a goal above or below the character counts as farther away.
    while ((t.position() - point).Magnitude() > _distanceStop) {
        if (auto* body = _body.Get())
            body->SetVelocity(direction * (_speed * kStepsPerSecond * engine::Time::fixedDeltaTime()));
        co_await engine::NextFrame();
    }
    // The body would otherwise keep the last velocity it was given and drift on past the goal.
    if (auto* body = _body.Get()) body->SetVelocity(engine::Vec3::Zero());
    // A short walk can end before _durationRotate has passed; the kill stops the tween from
    // turning the character after the callback.
    turn.Kill();
    SetClip(false);
    if (callBack) callBack();
}

engine::Routine CharacterForcedMove::Rotate(engine::Vec3 point, TaskCallback callBack) {
    engine::Tweens::Rotate(transform(), {0.0f, YawToward(transform().position(), point), 0.0f}, kTurnSeconds);
    // The tween gives no signal here, so the routine waits for the same kTurnSeconds.
    // _durationRotate applies only to the turn in WalkToTarget.
    co_await engine::WaitSeconds(kTurnSeconds);
    if (callBack) callBack();
}

// Calls SetMove and SetIdle directly, so the walk clip does not depend on the speed threshold or
// the locks in SetSpeed.
void CharacterForcedMove::SetClip(bool moving) const {
    auto* clips = _clipPlayer.Get();
    if (!clips) return;
    if (moving) {
        clips->SetMove();
    } else {
        clips->SetIdle();
    }
}

REGISTER_COMPONENT(CharacterForcedMove);

}  // namespace game
