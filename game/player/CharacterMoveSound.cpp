/*
 * Polls speed and visible clip each frame and asks the sound service for a loop only when
 * something changes. Start finds the sources that Update reads, and _isMove and _isRun remember
 * what was requested, so a loop is not started again every frame. Death and disabling both stop
 * the loop.
 */
#include "game/player/CharacterMoveSound.h"

#include "game/audio/SoundService.h"
#include "game/player/Health.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void CharacterMoveSound::DeclareFields(engine::Fields<CharacterMoveSound>& f) {
    f("_moveAnimation", &CharacterMoveSound::_moveAnimation);
    f("_runAnimation", &CharacterMoveSound::_runAnimation);
    f("_speedMove", &CharacterMoveSound::_speedMove).Min(0);
    f("_speedStop", &CharacterMoveSound::_speedStop).Min(0);
}

void CharacterMoveSound::Start() {
    _clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>(true);
    _body = GetComponent<engine::Rigidbody>();
    // The controller is looked up only for a kinematic body, and its presence decides which
    // velocity Update reads. The choice is made once; a later change of the kinematic state does
    // not alter it.
    if (auto* body = _body.Get(); body && body->isKinematic())
        _controller = GetComponent<engine::CharacterController>();
    if (auto* health = gameObject().GetComponentInChildren<Health>(true))
        health->onDie.Subscribe(this, &CharacterMoveSound::OnDie);
}

void CharacterMoveSound::OnDie() {
    StopLoop();
    SetEnabled(false);
}

void CharacterMoveSound::OnDisable() {
    StopLoop();
}

void CharacterMoveSound::StopLoop() const {
    if (SoundService* sound = SoundService::Instance()) sound->StopLoopEffect();
}

void CharacterMoveSound::PlayLoop(SoundId id) const {
    if (SoundService* sound = SoundService::Instance()) sound->PlayLoopEffect(id);
}

bool CharacterMoveSound::Shows(const std::shared_ptr<const engine::ClipAsset>& clip) const {
    auto* player = _clipPlayer.Get();
    // Without a clip player no clip counts as showing, so no loop can start, though slowing down
    // can still stop one.
    return player && player->IsPlaying(clip.get());
}

void CharacterMoveSound::Update() {
    engine::Vec3 velocity;
    if (auto* controller = _controller.Get()) {
        velocity = controller->velocity();
    } else if (auto* body = _body.Get()) {
        velocity = body->velocity();
    }
    const float speed = velocity.Magnitude();

    // Stopping is tested first and ends the frame. With the defaults, 0.9 stops the loops, 1.5 can
    // start the walk and 3.0 can start the run; at exactly 1.0 nothing changes.
    if ((_isMove || _isRun) && speed < _speedStop) {
        StopLoop();
        _isMove = false;
        _isRun = false;
        return;
    }
    // While the run loop plays only the walk loop may still start.
    if (!_isRun && speed > _speedMove && Shows(_runAnimation)) {
        PlayLoop(SoundId::Run);
        _isRun = true;
        return;
    }
    if (!_isMove && speed > _speedStop && Shows(_moveAnimation)) {
        PlayLoop(SoundId::Walk);
        _isMove = true;
    }
}

REGISTER_COMPONENT(CharacterMoveSound);

}  // namespace game
