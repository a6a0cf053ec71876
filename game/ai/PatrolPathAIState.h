// Follows a spline with the spline follower of its object, walking and with
// its alert sign shown, until a sighting ends it.
#pragma once

#include "game/ai/AIStateBase.h"
#include "platform/animation/Renderer.h"
#include "platform/engine/Fields.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"

namespace game::AI {

class PatrolPathAIState final : public AIStateBase {
public:
    static void DeclareFields(engine::Fields<PatrolPathAIState>& f);

    void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) override;
    void Enter() override;
    void Exit() override;
    std::string MissingContent(bool hasClipPlayer) const override;

private:
    engine::Handle<engine::SplinePath> _spline;
    engine::ClipTransition _move;
    engine::Handle<engine::Renderer> _alert;
    float _speed = 1.2f;
    engine::Handle<engine::SplineFollower> _follower;
};

}  // namespace game::AI
