/*
 * Drives a walking figure from one routine. Init finds the clip player, starts the idle clip and
 * launches MoveCO, which waits, walks through the shared WalkForward, waits again and then picks
 * one of three endings.
 */
#include "game/world/EnemyMoveForward.h"

#include "game/world/FigureMotion.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"

namespace game {

void EnemyMoveForward::DeclareFields(engine::Fields<EnemyMoveForward>& f) {
    f("_randomSpeedAnimation", &EnemyMoveForward::_randomSpeedAnimation);
    f("_distanceMove", &EnemyMoveForward::_distanceMove).Min(0).Unit("m");
    // No minimum, unlike the distance: a negative speed walks backwards and still ends, because
    // WalkForward measures plain distance. Zero would never cover a distance above zero.
    f("_speed", &EnemyMoveForward::_speed).Unit("m/s");
    f("_delayMove", &EnemyMoveForward::_delayMove).Min(0).Unit("s");
    f("_delayEnd", &EnemyMoveForward::_delayEnd).Min(0).Unit("s");
    f("_destroyInEnd", &EnemyMoveForward::_destroyInEnd);
    f("_idle", &EnemyMoveForward::_idle);
    f("_move", &EnemyMoveForward::_move);
}

void EnemyMoveForward::Init() {
    _clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>();
    PlayIfSet(_clipPlayer.Get(), _idle);
    StartRoutine(MoveCO());
}

engine::Routine EnemyMoveForward::MoveCO() {
    co_await engine::WaitSeconds(_delayMove);
    _moveState = PlayIfSet(_clipPlayer.Get(), _move);
    // Varies the clip's playback only; the figure still covers ground at _speed.
    if (_randomSpeedAnimation)
        _moveState.SetSpeed(engine::Random::Range(kMinWalkClipSpeed, kMaxWalkClipSpeed));
    co_await WalkForward(transform(), _distanceMove, _speed);
    co_await engine::WaitSeconds(_delayEnd);
    // Removal wins over idling, and the clip player is switched off only when there is no idle
    // clip to return to.
    if (_destroyInEnd) {
        engine().Destroy(gameObject());
    } else if (_idle.clip) {
        PlayIfSet(_clipPlayer.Get(), _idle);
    } else if (auto* clips = _clipPlayer.Get()) {
        clips->SetEnabled(false);
    }
}

REGISTER_COMPONENT(EnemyMoveForward);

}  // namespace game
