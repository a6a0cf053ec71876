// Per-frame cost of the tween runner with a thousand tweens under way, a mix
// of moves, turns and value tweens such as a busy level runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/motion/TweenRunner.h"
#include "platform/motion/Tweens.h"

namespace engine {
namespace {

constexpr int kTweens = 1000;
constexpr float kLongEnough = 1.0e6f;  // none ends during the measurement

void ThousandRunningTweensOneFrame(benchmark::State& state) {
    Engine engine;
    std::vector<float> values(kTweens / 3 + 1);
    for (int i = 0; i < kTweens; ++i) {
        GameObject& object = engine.CreateObject("prop");
        switch (i % 3) {
            case 0:
                Tweens::Move(object.transform(), {1, 2, 3}, kLongEnough);
                break;
            case 1:
                Tweens::LocalRotate(object.transform(), {0, 170, 0}, kLongEnough).SetEase(Ease::InOutSine);
                break;
            default:
                Tweens::Value(object, 0.0f, 1.0f, kLongEnough, [&values, i](float v) { values[i / 3] = v; });
                break;
        }
    }
    TweenRunner& runner = engine.System<TweenRunner>();
    for (auto _ : state) {
        runner.LateFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(ThousandRunningTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
