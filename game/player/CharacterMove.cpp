/*
 * Combines three inputs into one velocity. Joystick events tween _factor between 0 and 1, enemy
 * events swap _speed, and health events flip _isActive, which gates both the tween's setter and
 * the physics step. FixedUpdate multiplies speed and factor, so a change of gait takes effect on
 * the next step without disturbing the ease. Init has to run first, since it sets _speed and makes
 * the subscriptions.
 */
#include "game/player/CharacterMove.h"

#include "game/player/CharacterClipPlayer.h"
#include "game/player/CheckEnemy.h"
#include "game/player/Health.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/motion/AnimationCurveField.h"
#include "platform/motion/Tweens.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void CharacterMove::DeclareFields(engine::Fields<CharacterMove>& f) {
    f("_autoActivate", &CharacterMove::_autoActivate);
    f("_isLobby", &CharacterMove::_isLobby);
    f("_speedMove", &CharacterMove::_speedMove).Min(0);
    f("_speedRun", &CharacterMove::_speedRun).Min(0);
    f("_simpleSpeedFactor", &CharacterMove::_simpleSpeedFactor).Min(0);
    f("_rotationLerpSpeed", &CharacterMove::_rotationLerpSpeed).Min(0);
    f("_startAnimationCurve", &CharacterMove::_startAnimationCurve);
    f("_stopAnimationCurve", &CharacterMove::_stopAnimationCurve);
    f("_durationStart", &CharacterMove::_durationStart).Min(0).Unit("s");
    f("_durationStop", &CharacterMove::_durationStop).Min(0).Unit("s");
    f("_effect", &CharacterMove::_effect);
}

void CharacterMove::Init(engine::Handle<engine::FloatingJoystick> joystick, engine::Handle<Health> health,
                         engine::Handle<CharacterClipPlayer> clipPlayer,
                         engine::Handle<CheckEnemy> checkEnemy) {
    _checkEnemy = checkEnemy;
    _health = health;
    _clipPlayer = clipPlayer;
    _body = GetComponent<engine::Rigidbody>();
    _controller = GetComponent<engine::CharacterController>();
    _joystick = joystick;
    if (auto* stick = _joystick.Get()) {
        stick->onPress.Subscribe(this, &CharacterMove::StartMove);
        stick->onRelease.Subscribe(this, &CharacterMove::StopMove);
    }
    if (auto* h = _health.Get()) {
        h->onDie.Subscribe(this, &CharacterMove::Deactivate);
        h->onResurrection.Subscribe(this, &CharacterMove::Activate);
    }
    if (auto* check = _checkEnemy.Get()) {
        check->onFinded.Subscribe(this, &CharacterMove::SwitchToRun);
        check->onForget.Subscribe(this, &CharacterMove::SwitchToMove);
    }
    _speed = _speedMove;
    if (_autoActivate) Activate();
}

// The reset matters because UpdateFactor ignores the stop tween while movement is off. Switched
// off at factor 1, the factor stays 1, and without this line the character would go on at full
// speed when switched on again.
void CharacterMove::Activate() {
    _isActive = true;
    _factor = 0.0f;
}

// The flag drops first, so the stop tween's values are ignored and FixedUpdate ceases at once. The
// body's velocity is not cleared here; a caller that needs it at rest must do so itself, as
// CharacterPush does.
void CharacterMove::Deactivate() {
    _isActive = false;
    StopMove();
}

void CharacterMove::StartMove() {
    if (auto* clips = _clipPlayer.Get()) clips->StartMove();
    TweenFactor(1.0f, _durationStart, _startAnimationCurve);
    if (auto* effect = _effect.Get()) effect->Play();
}

void CharacterMove::StopMove() {
    if (auto* clips = _clipPlayer.Get()) clips->StopMove();
    TweenFactor(0.0f, _durationStop, _stopAnimationCurve);
    if (auto* effect = _effect.Get()) effect->Stop();
}

// The previous tween is killed so that a start and a stop never write the factor in turns. The new
// one begins at the current value: a press released at 0.4 eases from 0.4 to 0, over the full stop
// duration.
void CharacterMove::TweenFactor(float target, float duration, const engine::AnimationCurve& ease) {
    _factorTween.Kill();
    _factorTween = engine::Tweens::Value(gameObject(), _factor, target, duration, [this](float f) {
                       UpdateFactor(f);
                   }).SetEase(ease);
}

void CharacterMove::UpdateFactor(float factor) {
    if (!_isActive) return;
    _factor = factor;
    // Running is recognised by comparing speeds, so a _speedRun not above _speedMove never counts
    // as a run.
    TellClipPlayer(_speed * factor, _speed > _speedMove);
}

// The clip player is told here because a finished tween sends no more updates; otherwise the
// change would not show until the next press or release. At factor 1 it receives 5 with the
// default run speed.
void CharacterMove::SwitchToRun() {
    _speed = _speedRun;
    TellClipPlayer(_speedRun * _factor, _speedRun > _speedMove);
}

void CharacterMove::SwitchToMove() {
    _speed = _speedMove;
    TellClipPlayer(_speedMove * _factor, false);
}

void CharacterMove::TellClipPlayer(float speed, bool isRun) const {
    if (auto* clips = _clipPlayer.Get()) clips->SetSpeed(speed, isRun);
}

Vec3 CharacterMove::JoystickDirection() const {
    auto* stick = _joystick.Get();
    Vec2 input = stick ? stick->Direction() : Vec2{};
    // Cuts off lengths below about 0.00001, so that a zero vector is never normalized. Normalizing
    // also drops how far the stick is tilted: (0, 0.5) and (0, 1) both give (0, 0, 1).
    if (input.SqrMagnitude() < 9.99999944e-11f) return Vec3::Zero();
    return Vec3{input.x, 0.0f, input.y}.Normalized();
}

void CharacterMove::FixedUpdate() {
    // At factor 0 nothing is written, so other code can drive the body meanwhile.
    if (!_isActive || _factor == 0.0f) return;
    const float step = engine::Time::fixedDeltaTime();
    _direction = JoystickDirection();
    // Without a direction there is nothing to look along, so the character keeps its facing.
    if (_direction.Magnitude() >= 0.01f) {
        engine::Transform& t = transform();
        t.SetRotation(engine::Quat::Slerp(t.rotation(), engine::Quat::LookRotation(_direction, Vec3::Up()),
                                          step * _rotationLerpSpeed));
    }
    // The step is part of the velocity, so changing the physics step changes the walking speed.
    // With the defaults, factor 1 and a step of 0.02 s, the result is 3 * 53 * 0.02 = 3.18. Its y
    // is 0, so for a rigid body each write also replaces any vertical speed.
    const Vec3 velocity = _direction.Normalized() * (_speed * _factor * _simpleSpeedFactor * step);
    if (_isLobby) {
        // The controller adds its own gravity.
        if (auto* controller = _controller.Get()) controller->SimpleMove(velocity);
    } else if (auto* body = _body.Get()) {
        body->SetVelocity(velocity);
    }
}

REGISTER_COMPONENT(CharacterMove);

}  // namespace game
