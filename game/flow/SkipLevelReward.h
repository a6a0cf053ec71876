// The reward button that skips the current level.
#pragma once

#include "game/flow/RewardBase.h"

namespace game {

class Game;

class SkipLevelReward final : public RewardBase {
public:
    static void DeclareFields(engine::Fields<SkipLevelReward>& f);

    void SetGame(engine::Handle<Game> game) { _game = game; }
    void Apply() override;

private:
    engine::Handle<Game> _game;
};

}  // namespace game
