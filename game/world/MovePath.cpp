/*
 * Drives a spline follower on the same object. Init takes the follower, StartMove launches a
 * routine that hands it path and speed, and the follower's end event sets the flag which that
 * routine polls before it runs the callback. Without a follower or a path the move only logs an
 * error, and its callback is not run.
 */
#include "game/world/MovePath.h"

#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void MovePath::DeclareFields(engine::Fields<MovePath>& f) {
    f("_path", &MovePath::_path);
    f("_speed", &MovePath::_speed).Min(0).Unit("units/s");
}

void MovePath::Awake() {
    Init();
}

void MovePath::Init() {
    auto* follower = GetComponent<engine::SplineFollower>();
    if (!follower) {
        engine::Log::Error("MovePath on '" + gameObject().name() + "' has no SplineFollower beside it");
        return;
    }
    // Init is public and also runs from Awake; returning on the same follower keeps Finished
    // subscribed once.
    if (_follower.Get() == follower) return;
    _follower = follower;
    follower->SetEnabled(false);
    follower->onEndReached.Subscribe(this, &MovePath::Finished);
}

void MovePath::StartMove(engine::SplinePath* path, float speed, std::function<void()> callBack) {
    // The replaced move's callback goes with its routine. The flag is cleared before the new
    // routine starts, because a leftover true would end its wait at once.
    StopAllRoutines();
    _reached = false;
    StartRoutine(MoveCO(engine::Handle<engine::SplinePath>(path), speed, std::move(callBack)));
}

void MovePath::Move() {
    StartMove(_path.Get(), _speed, {});
}

void MovePath::Finished(double) {
    _reached = true;
}

engine::Routine MovePath::MoveCO(engine::Handle<engine::SplinePath> path, float speed,
                                 std::function<void()> callBack) {
    auto* follower = _follower.Get();
    if (!follower || !path) {
        engine::Log::Error("MovePath on '" + gameObject().name() + "' has no follower or no path to move on");
        co_return;
    }
    engine::Log::Info("'" + gameObject().name() + "' moves along its path");
    follower->SetPath(path.Get());
    follower->SetSpeed(speed);
    follower->SetEnabled(true);
    co_await engine::WaitUntil([this] { return _reached; });
    if (callBack) callBack();
}

REGISTER_COMPONENT(MovePath);
REGISTER_ACTION(MovePath, Move);

}  // namespace game
