// The kit's start: the root's chain through remote configuration with 30
// managers registered, as the boot scene's first frame runs it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/LNMain.h"
#include "kit/core/LNModuleParent.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"

namespace {

using namespace Lumeno;

// A manager that starts when remote configuration is ready and has no provider.
template <int Id>
class BenchManager final : public Core::LNModuleParent<BenchManager<Id>, Core::ModuleCallbacks> {
public:
    std::string ModuleName() const override { return "BenchManager" + std::to_string(Id); }

protected:
    // Keeps the subscription so that ClearInitialization can remove it. The flag is ignored: the
    // manager initialises whichever value the event carries. The base class depends on Id, so
    // Initialize is only found through this->.
    void InitializeCallbacks() override {
        _start = RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Subscribe(
            *this, [this](bool) { this->Initialize(); });
    }
    void ClearInitialization() override {
        RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Unsubscribe(_start);
    }
    engine::Color LogColor() const override { return engine::Color::White(); }
    // Id 3 gives "BenchManager3Enabled", so no two managers share a key.
    std::string RemoteConfigKey() const override { return ModuleName() + "Enabled"; }

private:
    engine::Subscription _start;
};

constexpr int kBenchManagers = 29;  // with remote configuration, 30 managers under the root

// Each Id makes a distinct class, which a runtime loop could not name. The comma fold creates them
// in order, from 0 up. The vector only points at the components; the world owns them.
template <int... Ids>
void AddBenchManagers(engine::Engine& world, std::vector<engine::Component*>& created,
                      std::integer_sequence<int, Ids...>) {
    (created.push_back(&world.CreateObject("BenchManager").AddComponent<BenchManager<Ids>>()), ...);
}

void RootChainFirstFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    // mkdtemp replaces the six X's in place, so the path must be a writable string that ends in
    // them.
    std::string folder = (std::filesystem::temp_directory_path() / "dreadhouse-kit-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto prefs = engine::PreferenceStore::Open(std::filesystem::path(folder) / "prefs.sqlite");
    engine::Prefs::Use(prefs.get());
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::Engine>();
        std::vector<engine::Component*> created;
        // All components are created within one batch, then handed to EndBatch in creation order,
        // the root first.
        world->BeginBatch();
        created.push_back(&world->CreateObject("Lumeno").AddComponent<Core::LNMain>());
        created.push_back(
            &world->CreateObject("RemoteConfig").AddComponent<RemoteConfig::LNRemoteConfigManager>());
        AddBenchManagers(*world, created, std::make_integer_sequence<int, kBenchManagers>());
        world->EndBatch(created);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        world->Step(1.0f / 60.0f);
        const double elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // Keeps the slowest single step, which the reported average would hide.
        worst = std::max(worst, elapsed);
        // Checked before the world is destroyed, because the root is a component in it. The
        // expected total is 30: the 29 bench managers and remote configuration, without the root
        // itself.
        const auto& root = Core::LNMain::Instance();
        if (!root.IsInitialized() || root.TotalModules != kBenchManagers + 1.0f)
            state.SkipWithError("the root did not complete in the first frame");
        // Torn down while timing is paused, so destruction is not measured.
        world.reset();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    // Prefs is detached before the store it points to goes away, and the folder is removed last,
    // once the store is closed.
    engine::Prefs::Use(nullptr);
    prefs.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(RootChainFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
