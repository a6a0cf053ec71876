// A walk that drives the receiver's body toward the point nearest to
// `original` while a clip plays on a scene clip player; `original` turns to
// face the way of the walk, or away from it when `backwards` is set.
#pragma once

#include <vector>

#include "game/pipeline/TaskBase.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"

namespace game {

class MoveWithAnimation final : public TaskOf<MoveWithAnimation, game::TaskType::MoveWithAnimation> {
public:
    static void DeclareFields(engine::Fields<MoveWithAnimation>& f);
    void Execute(ITaskReceiver& receiver) override;

    std::vector<engine::Handle<engine::GameObject>> targetsPos;
    engine::Handle<engine::GameObject> original;
    float speed = 2.3f;
    float durationRotate = 0.4f;
    float distanceStop = 0.1f;
    bool backwards = false;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipTransition _move;

private:
    engine::Routine Walk(engine::Handle<engine::Rigidbody> body, engine::Vec3 point, engine::Vec3 direction);
};

}  // namespace game
