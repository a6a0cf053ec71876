// A scale-in shaped by one curve per axis over the normalised time, ending at
// full size.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/AnimationCurve.h"

namespace game {

class ShowAnimation final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<ShowAnimation>& f);

    // Restarts the scale-in from nothing.
    void Show();

    void OnEnable() override;

private:
    engine::Routine ShowCO();

    bool _autoActivate = false;
    float _duration = 0.0f;
    engine::AnimationCurve _animationCurveX;
    engine::AnimationCurve _animationCurveY;
    engine::AnimationCurve _animationCurveZ;
};

}  // namespace game
