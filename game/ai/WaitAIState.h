// A start state that stands with one of its idle clips, picked at random, and
// has no change of its own: only a sighting ends it.
#pragma once

#include <vector>

#include "game/ai/AIStateBase.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class WaitAIState final : public AIStateBase {
public:
    static void DeclareFields(engine::Fields<WaitAIState>& f) {
        f("_animationsIdle", &WaitAIState::_animationsIdle);
    }

    void Enter() override;

private:
    std::vector<engine::ClipTransition> _animationsIdle;
};

}  // namespace game::AI
