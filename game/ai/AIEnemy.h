// An older enemy component kept for scenes that still carry it: a state set
// in the scene and a count of the seconds spent waiting. Nothing else reads it.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game::AI {

enum class AIEnemyState { Wait = 0, Idle = 1, Wander = 2, Attack = 3, Death = 4 };

}  // namespace game::AI

template <>
struct engine::EnumNames<game::AI::AIEnemyState> {
    static constexpr std::pair<std::string_view, game::AI::AIEnemyState> values[] = {
        {"Wait", game::AI::AIEnemyState::Wait},
        {"Idle", game::AI::AIEnemyState::Idle},
        {"Wander", game::AI::AIEnemyState::Wander},
        {"Attack", game::AI::AIEnemyState::Attack},
        {"Death", game::AI::AIEnemyState::Death}};
};

namespace game::AI {

class AIEnemy final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AIEnemy>& f);

    // In Wait the time grows by the frame's step; an unknown state is logged once.
    void Update() override;

    AIEnemyState State() const { return _aiState; }
    float TimeState() const { return timeState; }

private:
    AIEnemyState _aiState = AIEnemyState::Wait;
    float maxTimeState = 0.0f;
    float timeState = 0.0f;
    bool _unknownStateLogged = false;
};

}  // namespace game::AI
