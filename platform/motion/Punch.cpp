/*
 * Computes the offset as a sine wave under a linear fade.
 */
#include "platform/motion/Punch.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

float PunchValue(float t01, float strength, int vibrato, float elasticity) {
    if (!(t01 > 0.0f) || t01 >= 1.0f) return 0.0f;
    float swings = static_cast<float>(std::max(vibrato, 1));
    // With vibrato 2 and t01 = 0.25 the wave is 1, so the offset is 0.75 * strength.
    float wave = std::sin(kPi * swings * t01);
    if (wave < 0.0f) wave *= Clamp01(elasticity);
    return strength * (1.0f - t01) * wave;
}

}  // namespace engine
