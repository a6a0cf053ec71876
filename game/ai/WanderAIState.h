// A pause of three seconds between two idle waits; it plays no clip and does
// not move, so the clip of the state before goes on.
#pragma once

#include "game/ai/AIStateBase.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class WanderAIState final : public AIStateBase {
public:
    static constexpr float kWanderSeconds = 3.0f;

    void Enter() override;
    void Exit() override;

private:
    engine::Routine WaitCO();
};

}  // namespace game::AI
