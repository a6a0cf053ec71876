// The falling scare: a clip player shows a fall while `original` slides one
// unit back, holds a moment, then shows the figure getting up.
#pragma once

#include "game/pipeline/TaskBase.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"

namespace game {

class FallScrimer final : public TaskOf<FallScrimer, game::TaskType::FallScrimer> {
public:
    static void DeclareFields(engine::Fields<FallScrimer>& f) {
        f("original", &FallScrimer::original);
        f("duration", &FallScrimer::duration).Min(0).Unit("s");
        f("_clipPlayer", &FallScrimer::_clipPlayer);
        f("fall", &FallScrimer::fall);
        f("up", &FallScrimer::up);
    }
    void Execute(ITaskReceiver& receiver) override;

    engine::Handle<engine::GameObject> original;
    float duration = 1.0f;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipTransition fall;
    engine::ClipTransition up;

private:
    engine::Routine FallCO();
    void Play(const engine::ClipTransition& clip) const;
};

}  // namespace game
