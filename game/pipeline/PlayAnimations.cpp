/*
 * Checks the list and the player, then steps through the entries in one routine.
 */
#include "game/pipeline/PlayAnimations.h"

namespace game {

void PlayAnimations::Execute(ITaskReceiver&) {
    // Tested first, so that an empty list completes even without a clip player.
    if (_animationTasks.empty()) return Complete();
    if (!_clipPlayer) return Skip("its '_clipPlayer' is not set");
    StartOnRunner(PlayCO());
}

engine::Routine PlayAnimations::PlayCO() {
    for (const PlayAnimationTask& entry : _animationTasks) {
        if (auto* clips = _clipPlayer.Get()) clips->Play(entry.clip);
        co_await engine::WaitSeconds(entry.duration);
    }
    Complete();
}

}  // namespace game
