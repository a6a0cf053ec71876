// Per-frame cost of easing and curve sampling, as a busy scene's tweens pay it.
#include <benchmark/benchmark.h>

#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Ease.h"

namespace engine {
namespace {

// Times a pass of 1000 easing evaluations and 1000 curve samples over the same times, cycling
// through the easings and summing the results so the work cannot be optimised away.
constexpr int kValues = 1000;
// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

void EaseAndCurveThousandEach(benchmark::State& state) {
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 2.0f},
                          {0.3f, 0.8f, 1.0f, 1.0f},
                          {0.7f, 0.6f, -0.5f, 0.5f},
                          {1.0f, 1.0f, 0.0f, 0.0f}});
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < kValues; ++i) {
            // Runs from 0 to 0.999, never reaching 1.
            float t = static_cast<float>(i) / kValues;
            sum += Evaluate(static_cast<Ease>(i % kEaseCount), t);
            sum += curve.Evaluate(t);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EaseAndCurveThousandEach)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
