/*
 * Moves the child figure with a single clip for both standing and walking. Init starts that clip
 * at speed zero and launches MoveCO, which lets it run, awaits WalkForward and then stops the clip
 * player.
 */
#include "game/world/Kid.h"

#include "game/world/FigureMotion.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace game {

void Kid::DeclareFields(engine::Fields<Kid>& f) {
    f("_distanceMove", &Kid::_distanceMove).Min(0).Unit("m");
    f("_speed", &Kid::_speed).Unit("m/s");
    f("_delayMove", &Kid::_delayMove).Min(0).Unit("s");
    f("_delayEnd", &Kid::_delayEnd).Min(0).Unit("s");
    f("_destroyInEnd", &Kid::_destroyInEnd);
    f("_move", &Kid::_move);
}

void Kid::Init() {
    _clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>();
    // Reported but not fatal: the routine below still starts.
    if (!_move.clip || !_clipPlayer)
        engine::Log::Error("Kid '" + gameObject().name() +
                           "' has no walking clip (_move) or no clip player; it walks without one");
    _moveState = PlayIfSet(_clipPlayer.Get(), _move);
    // Holds the clip still until MoveCO gives it a speed after the delay.
    _moveState.SetSpeed(0.0f);
    StartRoutine(MoveCO());
}

engine::Routine Kid::MoveCO() {
    co_await engine::WaitSeconds(_delayMove);
    // Affects the animation only; the distance covered per second stays _speed.
    _moveState.SetSpeed(engine::Random::Range(kMinWalkClipSpeed, kMaxWalkClipSpeed));
    co_await WalkForward(transform(), _distanceMove, _speed);
    co_await engine::WaitSeconds(_delayEnd);
    // A figure that is kept freezes in whatever pose the walk ended in.
    if (auto* clips = _clipPlayer.Get()) clips->SetEnabled(false);
    if (_destroyInEnd) engine().Destroy(gameObject());
}

REGISTER_COMPONENT(Kid);

}  // namespace game
