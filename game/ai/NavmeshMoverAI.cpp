/*
 * Drives a NavMeshAgent toward a target with two routines per move. CheckCO refreshes _hasPath
 * every frame, while MoveCO reads it to choose between walking, arriving and standing. Both
 * routines end once _target is empty, which is how FinishMove ends a move from outside. The agent
 * is enabled by Move and disabled by HaltAgent, so it is on only while the enemy walks.
 */
#include "game/ai/NavmeshMoverAI.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavMeshSystem.h"

namespace game::AI {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

namespace {
// A missing agent gives a zero vector, which Rotate treats as too short to turn toward.
Vec3 AgentVelocity(const Handle<engine::NavMeshAgent>& agent) {
    return agent ? agent->velocity() : Vec3::Zero();
}
}  // namespace

void NavmeshMoverAI::DeclareFields(engine::Fields<NavmeshMoverAI>& f) {
    f.Inherit<MoverAI>();
    f("_deactivateOnStart", &NavmeshMoverAI::_deactivateOnStart);
}

void NavmeshMoverAI::Init(AIBrain& brain, Handle<engine::ClipPlayer> clipPlayer) {
    MoverAI::Init(brain, clipPlayer);
    _agent = GetComponent<engine::NavMeshAgent>();
    if (auto* agent = _agent.Get()) {
        // The heading is left to Rotate, so the agent and the mover do not both turn the object.
        agent->SetUpdateRotation(false);
        if (_deactivateOnStart) agent->SetEnabled(false);
    }
}

void NavmeshMoverAI::HaltAgent() {
    auto* agent = _agent.Get();
    if (!agent) return;
    // A switched-off agent has no velocity to clear.
    if (agent->isActiveAndEnabled()) agent->SetVelocity(Vec3::Zero());
    // Move switches the agent on again, so a halt lasts only until the next walking step.
    agent->SetEnabled(false);
}

void NavmeshMoverAI::FinishMove() {
    MoverAI::FinishMove();
    HaltAgent();
}

void NavmeshMoverAI::Stop() {
    HaltAgent();
    MoverAI::Stop();
}

void NavmeshMoverAI::Move() {
    PlayClip(_move);
    auto* agent = _agent.Get();
    GameObject* target = _target.Get();
    if (!agent || !target) return;
    agent->SetEnabled(true);
    // Set again on each walking frame, so a moving target is followed.
    agent->SetDestination(target->transform().position());
    agent->SetSpeed(_speed);
}

void NavmeshMoverAI::Wait() {
    HaltAgent();
}

void NavmeshMoverAI::NoWay() {
    PlayClip(_idle);
    HaltAgent();
}

engine::Routine NavmeshMoverAI::CheckCO() {
    while (GameObject* target = _target.Get()) {
        engine::NavPath path =
            engine::NavMeshSystem::CalculatePath(transform().position(), target->transform().position());
        // A partial path counts as no path: the enemy does not set off toward a target it can only
        // get near.
        _hasPath = path.status == engine::NavPathStatus::Complete;
        co_await engine::NextFrame();
    }
}

void NavmeshMoverAI::BeginMove(Handle<GameObject> target) {
    _isMove = true;
    // Must be set before CheckCO starts, because that loop ends at once on an empty target.
    _target = target;
    PlayClip(_move);
    onStartMove.Raise();
    StartRoutine(CheckCO());
}

bool NavmeshMoverAI::TargetGone() {
    if (_target) return false;
    // After an outside FinishMove the flag is already false, so onFinishMove is not raised a
    // second time.
    if (_isMove) FinishMove();
    return true;
}

bool NavmeshMoverAI::WithinReach(const GameObject& target) const {
    // Measured in three dimensions with the limit included: at the default of 1 m, a target
    // exactly 1 m away is reached.
    return Vec3::Distance(transform().position(), target.transform().position()) <= _distanceToFinish;
}

void NavmeshMoverAI::Arrive(std::function<void()>& callBack) {
    onArrived.Raise();
    // The callback is emptied before it is called, so later frames within reach raise onArrived
    // but do not call it again. If the target moves off, walking resumes with the callback already
    // spent.
    if (auto once = std::exchange(callBack, nullptr)) once();
    Wait();
}

engine::Routine NavmeshMoverAI::MoveCO(Handle<GameObject> target, std::function<void()> callBack) {
    BeginMove(target);
    while (!TargetGone()) {
        if (_hasPath) Rotate(AgentVelocity(_agent), _smoothTurn);
        // This form tests the reach even without a path, so an enemy standing close enough still
        // arrives; the form with smoothTurn arrives only while a path exists.
        if (GameObject* current = _target.Get(); current && WithinReach(*current)) {
            Arrive(callBack);
        } else if (_hasPath) {
            Move();
        } else {
            NoWay();
        }
        co_await engine::NextFrame();
    }
}

engine::Routine NavmeshMoverAI::MoveCO(Handle<GameObject> target, float smoothTurn,
                                       std::function<void()> callBack) {
    BeginMove(target);
    while (!TargetGone()) {
        if (_hasPath) {
            Rotate(AgentVelocity(_agent), smoothTurn);
            if (GameObject* current = _target.Get(); current && WithinReach(*current)) {
                Arrive(callBack);
            } else {
                Move();
            }
        } else {
            NoWay();
        }
        co_await engine::NextFrame();
    }
}

REGISTER_COMPONENT(NavmeshMoverAI);

}  // namespace game::AI
