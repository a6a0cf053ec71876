// Stands for a random time between the x and the y of _durationIdle (both
// ends possible), then hands over to the patrol, else to the wander, else
// waits again. One of the idle clips, picked at random, plays on entry.
#pragma once

#include <vector>

#include "game/ai/AIStateBase.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class IdleAIState : public AIStateBase {
public:
    static void DeclareFields(engine::Fields<IdleAIState>& f);

    void Enter() override;
    void Exit() override;

protected:
    // Changes to the next state when the brain holds one; whether it did.
    virtual bool HandOver();

private:
    engine::Routine WaitCO();

    engine::Vec2 _durationIdle;
    std::vector<engine::ClipTransition> _animationsIdle;
};

}  // namespace game::AI
