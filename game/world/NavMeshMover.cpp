/*
 * Steers a navigation agent toward a target object with a routine that, once a frame, turns the
 * prop and then either renews the destination or holds still. The target handle is read afresh on
 * each pass, so losing the target ends the move through FinishMove. Stop and FinishMove both clear
 * the moving flag, halt the agent and raise onFinishMove.
 */
#include "game/world/NavMeshMover.h"

#include "game/world/YawTurn.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void NavMeshMover::DeclareFields(engine::Fields<NavMeshMover>& f) {
    f("_speed", &NavMeshMover::_speed).Min(0).Unit("units/s");
    f("_smoothTurn", &NavMeshMover::_smoothTurn).Min(0).Unit("s");
    f("_distanceToFinish", &NavMeshMover::_distanceToFinish).Min(0);
    f("_deactivateOnStart", &NavMeshMover::_deactivateOnStart);
    f("_startTarget", &NavMeshMover::_startTarget);
}

void NavMeshMover::Start() {
    auto* agent = Agent();
    if (!agent) return;
    if (_deactivateOnStart) agent->SetEnabled(false);
}

engine::NavMeshAgent* NavMeshMover::Agent() {
    if (_agent) return _agent.Get();
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Log::Error("NavMeshMover on '" + gameObject().name() + "' has no NavMeshAgent beside it");
        return nullptr;
    }
    // Rotate sets the heading from the agent's velocity, so the agent's own turning is switched
    // off to keep the two from competing.
    agent->SetUpdateRotation(false);
    _agent = agent;
    return agent;
}

void NavMeshMover::StartMove(engine::Handle<engine::GameObject> target) {
    StopAllRoutines();
    _moving = true;
    _target = target;
    onStartMove.Raise();
    StartRoutine(MoveCO());
}

void NavMeshMover::MoveToStartTarget() {
    StartMove(_startTarget);
}

engine::Routine NavMeshMover::MoveCO() {
    while (true) {
        engine::GameObject* target = _target.Get();
        if (!target) {
            // FinishMove called from outside clears both target and flag, so the routine then ends
            // here without raising onFinishMove a second time.
            if (_moving) FinishMove();
            co_return;
        }
        Rotate();
        // The distance counts height too. With the default limit of 1, a target 0.8 away is
        // reached, and one that moves off to 1.2 is followed again.
        if (engine::Vec3::Distance(transform().position(), target->transform().position()) <=
            _distanceToFinish) {
            onArrived.Raise();
            Wait();
        } else {
            Move();
        }
        co_await engine::NextFrame();
    }
}

void NavMeshMover::Move() {
    auto* agent = Agent();
    auto* target = _target.Get();
    if (!agent || !target) return;
    // A switched-off agent takes no destination, so it is switched on first.
    agent->SetEnabled(true);
    agent->SetSpeed(_speed);
    // Sent again on each pass out of reach, so the agent follows a target that moves.
    agent->SetDestination(target->transform().position());
}

void NavMeshMover::Wait() {
    Halt();
}

void NavMeshMover::Stop() {
    StopAllRoutines();
    _moving = false;
    Halt();
    onFinishMove.Raise();
}

void NavMeshMover::FinishMove() {
    _target.Reset();
    _moving = false;
    Halt();
    onFinishMove.Raise();
}

void NavMeshMover::Halt() {
    auto* agent = Agent();
    if (!agent) return;
    // The velocity is cleared while the agent is still on, since the next line switches it off.
    if (agent->isActiveAndEnabled()) agent->SetVelocity({});
    agent->SetEnabled(false);
}

void NavMeshMover::Rotate() {
    auto* agent = Agent();
    if (!agent) return;
    TurnYawToward(transform(), agent->velocity(), _turnSpeed, _smoothTurn);
}

REGISTER_COMPONENT(NavMeshMover);
REGISTER_ACTION(NavMeshMover, MoveToStartTarget);
REGISTER_ACTION(NavMeshMover, Stop);

}  // namespace game
