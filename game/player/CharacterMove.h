// Moves the player by the on-screen joystick. Pressing eases a movement
// factor up to 1, releasing eases it down to 0; each physics step, while
// movement is on, the character turns toward the joystick and its body is
// given the current speed times that factor. Levels move a rigid body, the
// lobby a character controller.
#pragma once

#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Tween.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class CharacterClipPlayer;
class CheckEnemy;
class Health;

class CharacterMove final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CharacterMove>& f);

    // The enemy check's events switch between walking and running.
    void Init(engine::Handle<engine::FloatingJoystick> joystick, engine::Handle<Health> health,
              engine::Handle<CharacterClipPlayer> clipPlayer, engine::Handle<CheckEnemy> checkEnemy);

    // Input back on; the character stands until the joystick is pressed again.
    void Activate();
    void Deactivate();
    void StartMove();
    void StopMove();
    void SwitchToRun();
    void SwitchToMove();
    // The factor tween's setter; ignored while movement is off.
    void UpdateFactor(float factor);

    bool IsMove() const { return _factor > 0.0f; }
    bool IsActive() const { return _isActive; }
    float Factor() const { return _factor; }
    float Speed() const { return _speed; }

    void FixedUpdate() override;

private:
    void TweenFactor(float target, float duration, const engine::AnimationCurve& ease);
    void TellClipPlayer(float speed, bool isRun) const;
    engine::Vec3 JoystickDirection() const;

    bool _autoActivate = false;
    bool _isLobby = false;
    float _speedMove = 3.0f;
    float _speedRun = 5.0f;
    float _simpleSpeedFactor = 53.0f;
    float _rotationLerpSpeed = 7.0f;
    engine::AnimationCurve _startAnimationCurve;
    engine::AnimationCurve _stopAnimationCurve;
    float _durationStart = 0.2f;
    float _durationStop = 0.2f;
    engine::Handle<engine::ParticleSystem> _effect;

    bool _isActive = false;
    float _factor = 0.0f;
    float _speed = 0.0f;
    engine::Vec3 _direction;
    engine::Tween _factorTween;
    engine::Handle<engine::FloatingJoystick> _joystick;
    engine::Handle<Health> _health;
    engine::Handle<CharacterClipPlayer> _clipPlayer;
    engine::Handle<CheckEnemy> _checkEnemy;
    engine::Handle<engine::Rigidbody> _body;
    engine::Handle<engine::CharacterController> _controller;
};

}  // namespace game
