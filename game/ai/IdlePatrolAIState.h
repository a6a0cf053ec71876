// An idle wait before a patrol along a spline: as IdleAIState, but it hands
// over to PatrolPathAIState only.
#pragma once

#include "game/ai/IdleAIState.h"

namespace game::AI {

class IdlePatrolAIState final : public IdleAIState {
public:
    static void DeclareFields(engine::Fields<IdlePatrolAIState>& f) { f.Inherit<IdleAIState>(); }

protected:
    bool HandOver() override;
};

}  // namespace game::AI
