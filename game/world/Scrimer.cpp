/*
 * Plays a figure's run along a spline by timing its follower. Activate starts a routine that
 * waits, sets the follower off, freezes it once and lets it go on; the follower's end event brings
 * back the idle clip. The freeze switches the follower off, while Pause sets its speed to zero, so
 * the two kinds of stop use separate state. Start must find the clip player before clips can play.
 */
#include "game/world/Scrimer.h"

#include <string>
#include <utility>

#include "game/world/FigureMotion.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
constexpr float kFreezeSeconds = 1.5f;
}  // namespace

void Scrimer::DeclareFields(engine::Fields<Scrimer>& f) {
    f("_follower", &Scrimer::_follower);
    f("_spline", &Scrimer::_spline);
    f("_move", &Scrimer::_move);
    f("idle", &Scrimer::idle);
    f("_delay", &Scrimer::_delay).Min(0).Unit("s");
    f("_delayPause", &Scrimer::_delayPause).Min(0).Unit("s");
    f("_durationPauses", &Scrimer::_durationPauses);
    f("_indexPause", &Scrimer::_indexPause).Min(0);
}

void Scrimer::Start() {
    _clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>();
    PlayIfSet(_clipPlayer.Get(), idle);
}

void Scrimer::OnDestroy() {
    // The follower is a separate scene reference that may outlive this figure, so it must not keep
    // a subscription to it.
    if (auto* follower = _follower.Get()) follower->onEndReached.Unsubscribe(this, &Scrimer::Arriwed);
}

void Scrimer::Activate() {
    if (!_follower) {
        engine::Log::Error("Scrimer '" + gameObject().name() +
                           "' has no spline follower (_follower); it stays");
        return;
    }
    StartRoutine(ActivateCO());
}

engine::Routine Scrimer::ActivateCO() {
    co_await engine::WaitSeconds(_delay);
    auto* follower = _follower.Get();
    if (!follower) co_return;
    PlayIfSet(_clipPlayer.Get(), _move);
    follower->SetPath(_spline.Get());
    follower->SetEnabled(true);
    // The flag is set on the first run, so activating again does not subscribe Arriwed twice.
    if (!std::exchange(_arrivalSubscribed, true)) follower->onEndReached.Subscribe(this, &Scrimer::Arriwed);
    co_await engine::WaitSeconds(_delayPause);
    // The follower may disappear during a wait, so it is fetched again after each one.
    if (!(follower = _follower.Get())) co_return;
    follower->SetEnabled(false);
    co_await engine::WaitSeconds(kFreezeSeconds);
    if ((follower = _follower.Get())) follower->SetEnabled(true);
}

void Scrimer::Pause() {
    StartRoutine(PauseCO());
}

engine::Routine Scrimer::PauseCO() {
    auto* follower = _follower.Get();
    if (!follower) co_return;
    // With two lengths, indices 0 and 1 pass and 2 is refused before the speed is touched. A
    // negative index becomes huge in the cast and is refused as well.
    if (static_cast<std::size_t>(_indexPause) >= _durationPauses.size()) {
        engine::Log::Error("Scrimer '" + gameObject().name() + "' has no pause length for pause " +
                           std::to_string(_indexPause + 1) + " (_durationPauses); it walks on");
        co_return;
    }
    // Only the first of overlapping pauses saves the speed. At speed 3, the first saves 3 and a
    // second, finding 0, saves nothing; the count then falls from 2 to 1 to 0, and 3 is restored.
    if (_pausesRunning++ == 0) _speedBeforePauses = follower->Speed();
    follower->SetSpeed(0.0f);
    co_await engine::WaitSeconds(_durationPauses[static_cast<std::size_t>(_indexPause)]);
    ++_indexPause;
    if (--_pausesRunning == 0)
        if ((follower = _follower.Get())) follower->SetSpeed(_speedBeforePauses);
}

void Scrimer::Arriwed(double) {
    PlayIfSet(_clipPlayer.Get(), idle);
}

REGISTER_COMPONENT(Scrimer);
REGISTER_ACTION(Scrimer, Pause);

}  // namespace game
