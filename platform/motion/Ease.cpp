/*
 * Maps a normalised time to eased progress by closed formulas, one per enumerator. Evaluate
 * settles NaN and both ends first and passes only times strictly between 0 and 1 to the switch, so
 * the formulas need not be exact at their ends. Nothing is stored between calls.
 */
#include "platform/motion/Ease.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float Square(float x) {
    return x * x;
}
float Cube(float x) {
    return x * x * x;
}

float OutBounce(float t) {
    // n is d squared, which makes neighbouring parabolas meet at 1: at t = 1 / 2.75 the first
    // gives 7.5625 / 7.5625 = 1. Changing one constant alone opens a jump between the pieces.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// t is strictly inside (0, 1) here.
float EvaluateInside(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - Square(1.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle, the second as 1 - 1 / 2, so the curve has no
            // step there.
            return t < 0.5f ? 2.0f * t * t : 1.0f - Square(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - Cube(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo:
            // At t = 0 this would give 2^-10, about 0.001, instead of 0, which is why Evaluate
            // answers the ends itself.
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack:
            // The square term outweighs the cubic until t passes 1.70158 / 2.70158, about 0.63; up
            // to there the result is negative.
            return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
            float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine's argument is -pi / 2 and the wave is -1, so both branches give
            // 0.5 and join.
            float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f
                            : (std::exp2(-20.0f * t + 10.0f) * wave) / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as negated comparisons so that NaN lands on the start.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EvaluateInside(ease, t);
}

}  // namespace engine
