// A start state that lies dead with its death clip; only a sighting ends it.
#pragma once

#include "game/ai/AIStateBase.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class DeathAIState final : public AIStateBase {
public:
    static void DeclareFields(engine::Fields<DeathAIState>& f) {
        f("_animationDeath", &DeathAIState::_animationDeath);
    }

    void Enter() override;

private:
    engine::ClipTransition _animationDeath;
};

}  // namespace game::AI
