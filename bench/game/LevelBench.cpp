// A minute of a level as the game plays it headless: the player pressing into
// a wall while 500 more game components (regenerating healths, each raising
// its events every frame) run beside it. Budget: under a second per minute.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/flow/GameData.h"
#include "game/player/Health.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"

namespace game {
namespace {

constexpr int kComponents = 500;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinuteOfFrames = 60 * 60;

void LevelMinuteWithFiveHundredComponents(benchmark::State& state) {
    engine::Log::SetConsole(false);
    std::string folder = (std::filesystem::temp_directory_path() / "dreadhouse-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto store = engine::PreferenceStore::Open(std::filesystem::path(folder) / "prefs.sqlite");
    engine::Prefs::Use(store.get());
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine;
            engine.SetBuildList(engine::Content::LoadBuildList());
            engine.CreateObject("GameData").AddComponent<GameData>();
            engine.LoadScene("Level 1");
            engine.Step(kFrame);
            engine::GameObject& crowd = engine.CreateObject("Crowd");
            Health* last = nullptr;
            int updates = 0;
            for (int i = 0; i < kComponents; ++i) {
                last = &engine.CreateObject("Health", &crowd.transform()).AddComponent<Health>();
                last->onUpdateHealth.Subscribe([&updates](float) { ++updates; });
                last->Init({});
                last->Damaged(50);
            }
            engine::Input::SetJoystick({1, 0});
            state.ResumeTiming();
            for (int frame = 0; frame < kMinuteOfFrames; ++frame) engine.Step(kFrame);
            state.PauseTiming();
            // Regeneration of 0.01 per second over the minute, and an update per health and frame.
            if (last->CurrentHealth() < 50.5f || updates < kComponents * kMinuteOfFrames)
                state.SkipWithError("the healths did not regenerate every frame");
        }
        state.ResumeTiming();
    }
    engine::Prefs::Use(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LevelMinuteWithFiveHundredComponents)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace game
