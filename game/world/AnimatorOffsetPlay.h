// Starts an animated prop's state at a random point of its loop, so that
// identical props do not move in step.
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class AnimatorOffsetPlay final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AnimatorOffsetPlay>& f) {
        f("_targetStateAnimator", &AnimatorOffsetPlay::_targetStateAnimator);
    }

    void Start() override;
    void SetOffset();

private:
    std::string _targetStateAnimator = "Loop";
    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
