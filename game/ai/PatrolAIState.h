// Walks to the patrol point at _index, then advances the index (back to the
// first after the last) and goes idle one frame after arriving. The mover is
// left holding the point until the next move starts.
#pragma once

#include <vector>

#include "game/ai/AIStateBase.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class PatrolAIState final : public AIStateBase {
public:
    static void DeclareFields(engine::Fields<PatrolAIState>& f);

    // Also detaches the points to the scene root, so they stay where they are in the world.
    void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) override;
    // Without points, or with _index outside them, the enemy logs it and stands.
    void Enter() override;
    void Exit() override;
    void Arrived() { _arrived = true; }

    int Index() const { return _index; }

private:
    engine::Routine PatrolCO();

    std::vector<engine::Handle<engine::GameObject>> _points;
    int _index = 0;
    float speedRotate = 0.031f;
    bool _arrived = false;
};

}  // namespace game::AI
