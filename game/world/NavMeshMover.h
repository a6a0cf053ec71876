// Walks its prop over the navigation mesh toward a target object, turning it
// smoothly to face its motion. Within reach it holds still and says so every
// frame, and walks on once the target moves away; it stops for good when the
// target is gone or Stop is called. A scene sets a target for its own move
// (MoveToStartTarget).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

class NavMeshMover final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<NavMeshMover>& f);

    engine::Event<> onStartMove;
    engine::Event<> onFinishMove;
    // Raised on every frame the prop is within reach of its target.
    engine::Event<> onArrived;

    void Start() override;

    // Replaces a running move; the first step is taken at once.
    void StartMove(engine::Handle<engine::GameObject> target);
    void MoveToStartTarget();
    void Move();
    void Wait();
    // Ends the move where the prop is, keeping the target.
    void Stop();
    void FinishMove();
    void Rotate();

    bool IsMoving() const { return _moving; }

private:
    engine::Routine MoveCO();
    engine::NavMeshAgent* Agent();
    void Halt();

    float _speed = 3.0f;
    float _smoothTurn = 0.1f;
    float _distanceToFinish = 1.0f;
    bool _deactivateOnStart = false;
    engine::Handle<engine::GameObject> _startTarget;

    engine::Handle<engine::NavMeshAgent> _agent;
    engine::Handle<engine::GameObject> _target;
    float _turnSpeed = 0.0f;
    bool _moving = false;
};

}  // namespace game
