// The mover that walks on the navigation mesh through the agent of its object.
// While a move runs it checks every frame whether a complete path to the
// target exists over every area; without one the enemy stands and waits.
#pragma once

#include "game/ai/MoverAI.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game::AI {

class NavmeshMoverAI final : public MoverAI {
public:
    static void DeclareFields(engine::Fields<NavmeshMoverAI>& f);

    void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) override;
    void Stop() override;
    void FinishMove() override;
    // Walks toward where the target stands now.
    void Move() override;
    void Wait() override;
    void NoWay();

    bool HasPath() const { return _hasPath; }

protected:
    engine::Routine MoveCO(engine::Handle<engine::GameObject> target,
                           std::function<void()> callBack) override;
    engine::Routine MoveCO(engine::Handle<engine::GameObject> target, float smoothTurn,
                           std::function<void()> callBack) override;

private:
    // The first step of either form; whether the target is still there.
    void BeginMove(engine::Handle<engine::GameObject> target);
    bool TargetGone();
    bool WithinReach(const engine::GameObject& target) const;
    // Tells the caller once, then holds still.
    void Arrive(std::function<void()>& callBack);
    engine::Routine CheckCO();
    void HaltAgent();

    bool _deactivateOnStart = false;
    engine::Handle<engine::NavMeshAgent> _agent;
    bool _hasPath = false;
};

}  // namespace game::AI
