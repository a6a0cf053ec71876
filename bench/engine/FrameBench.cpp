// Cost of one frame: 10,000 ticking components, and 10,000 routines waiting a frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

constexpr int kCount = 10000;

// Adds up the frame time so that each update does a little real work.
class Ticker : public Component {
public:
    void Update() override { elapsed += Time::deltaTime(); }
    float elapsed = 0;
};

// Has no behaviour of its own; it is there to start routines on.
class Host : public Component {};

// Never finishes, so every routine is still waiting at each frame. The counter must outlive the
// routine.
Routine EveryFrame(int* resumes) {
    while (true) {
        co_await NextFrame();
        ++*resumes;
    }
}

void BM_FrameOfTickingComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kCount; ++i) engine.CreateObject("ticker").AddComponent<Ticker>();
    // The first frame runs outside the timing, so one-time start-up work is not measured.
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    // Counts one item per component per frame, so the reported rate is component updates per
    // second.
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOfTickingComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingWaitingRoutines(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after the engine and the routines that point
    // to it.
    int resumes = 0;
    Engine engine;
    std::vector<Host*> hosts;
    for (int i = 0; i < 100; ++i) hosts.push_back(&engine.CreateObject("host").AddComponent<Host>());
    // Spreads 10,000 routines over 100 hosts, 100 on each.
    for (int i = 0; i < kCount; ++i)
        hosts[static_cast<size_t>(i) % hosts.size()]->StartRoutine(EveryFrame(&resumes));
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameResumingWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
