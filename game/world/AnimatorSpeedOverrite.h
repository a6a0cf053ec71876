// Gives an animated prop a random playback speed, so identical props do not
// move in step.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class AnimatorSpeedOverrite final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AnimatorSpeedOverrite>& f);

    void Start() override { Overrite(); }
    void Overrite();

private:
    engine::Handle<engine::Animator> _animator;
    float _minSpeed = 0.5f;
    float _maxSpeed = 1.0f;
};

}  // namespace game
