// One frame of a level's interaction road: 200 idle interactables (each with
// its pipeline, initialised and waiting to be touched) and 20 pipelines that
// run without end, one instant task per frame. Budget: under 20 µs a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "game/pipeline/PipelineTask.h"
#include "game/world/KeptInteractItems.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

constexpr int kIdle = 200;
constexpr int kRunning = 20;
constexpr int kTasksPerList = 50;
constexpr float kFrame = 1.0f / 60.0f;

// A receiver whose requests cost nothing, so the frame measures the road itself.
class QuietReceiver final : public engine::Component, public ITaskReceiver {
public:
    engine::Component& ReceiverComponent() override { return *this; }
    engine::Transform& GetTransform() override { return transform(); }
    engine::Rigidbody* GetBody() override { return nullptr; }
    void SwitchInputControl(bool) override { ++requests; }
    void SetAnimationTrigger(AnimationTriggerType) override {}
    void SetAnimationBool(std::string_view, bool) override {}
    void SetSpeed(float) override {}
    void MoveToPosition(engine::Vec3, float, TaskCallback) override {}
    void MoveToTarget(engine::Handle<engine::GameObject>, TaskCallback, float) override {}
    void JumpToPosition(engine::Vec3, float, TaskCallback) override {}
    void JumpToTarget(engine::Handle<engine::GameObject>, float, TaskCallback) override {}
    void MoveToPath(engine::Handle<engine::SplinePath>, float, TaskCallback) override {}
    void ActionAnimation(ActionAnimationType, TaskCallback, TaskCallback) override {}
    void RotateToTarget(engine::Handle<engine::GameObject>, TaskCallback) override {}
    void SwitchCutsceneUI(bool) override {}
    long requests = 0;
};

PipelineTask& AddPipeline(engine::GameObject& object, int tasks) {
    auto& pipeline = object.AddComponent<PipelineTask>();
    for (int i = 0; i < tasks; ++i)
        pipeline.Tasks().push_back(
            {TaskType::SwitchInputControl, CreateElement(TaskType::SwitchInputControl)});
    return pipeline;
}

void BM_InteractionRoadFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine engine;
    auto& receiver = engine.CreateObject("Player").AddComponent<QuietReceiver>();
    for (int i = 0; i < kIdle; ++i) {
        engine::GameObject& object = engine.CreateObject("Item " + std::to_string(i));
        AddPipeline(object, 3);
        object.AddComponent<SimpleInteractItem>().Init();
    }
    int finishes = 0;
    for (int i = 0; i < kRunning; ++i) {
        PipelineTask& pipeline =
            AddPipeline(engine.CreateObject("Sequence " + std::to_string(i)), kTasksPerList);
        pipeline.Init();
        // Each flow starts the next when it ends, so the pipelines never stop running.
        pipeline.onFinish.Subscribe([&pipeline, &finishes](ITaskReceiver* r) {
            ++finishes;
            pipeline.Activate(*r);
        });
        pipeline.Activate(receiver);
    }
    engine.Step(kFrame);
    const long before = receiver.requests;
    for (auto _ : state) engine.Step(kFrame);
    if (receiver.requests - before < static_cast<long>(state.iterations()) * kRunning)
        state.SkipWithError("the pipelines did not run one task each per frame");
    benchmark::DoNotOptimize(finishes);
    state.SetItemsProcessed(state.iterations() * kRunning);
}
BENCHMARK(BM_InteractionRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
