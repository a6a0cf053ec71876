// The standard easing equations, used by tweens to shape their progress.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Eased progress for t in [0, 1]; t is clamped first, so 0 and 1 map to
// exactly 0 and 1 for every ease (Back and Elastic may leave [0, 1] between).
float Evaluate(Ease ease, float t);

}  // namespace engine
