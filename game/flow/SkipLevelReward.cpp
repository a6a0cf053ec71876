/*
 * Raises onApply through the base class, then has the Game given by SetGame skip the level, if it
 * still exists.
 */
#include "game/flow/SkipLevelReward.h"

#include "game/flow/Game.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void SkipLevelReward::DeclareFields(engine::Fields<SkipLevelReward>& f) {
    f.Inherit<RewardBase>();
}

void SkipLevelReward::Apply() {
    RewardBase::Apply();
    if (Game* game = _game.Get()) game->SkipLevel();
}

REGISTER_COMPONENT(SkipLevelReward);

}  // namespace game
