// Plays a list of clips on a scene clip player, one after another: each entry's
// clip, then the entry's wait; the task completes after the last wait.
#pragma once

#include <vector>

#include "game/pipeline/TaskBase.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"

namespace game {

struct PlayAnimationTask {
    static void DeclareFields(engine::Fields<PlayAnimationTask>& f) {
        f("duration", &PlayAnimationTask::duration).Min(0).Unit("s");
        f("clip", &PlayAnimationTask::clip);
    }
    float duration = 0.0f;
    engine::ClipTransition clip;
};

class PlayAnimations final : public TaskOf<PlayAnimations, game::TaskType::PlayAnimations> {
public:
    static void DeclareFields(engine::Fields<PlayAnimations>& f) {
        f("_clipPlayer", &PlayAnimations::_clipPlayer);
        f("_animationTasks", &PlayAnimations::_animationTasks);
    }
    void Execute(ITaskReceiver& receiver) override;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    std::vector<PlayAnimationTask> _animationTasks;

private:
    engine::Routine PlayCO();
};

}  // namespace game
