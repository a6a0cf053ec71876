// Cost of one write-through set and of one read, on a store in a fresh file.
#include <benchmark/benchmark.h>

#include "platform/storage/PreferenceStore.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

void BM_SetInt(benchmark::State& state) {
    testing::TempDirectory dir;
    auto store = PreferenceStore::Open(dir / "prefs.sqlite");
    int value = 0;
    for (auto _ : state) store->SetInt("coins", ++value);
    benchmark::DoNotOptimize(store->GetInt("coins"));
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    testing::TempDirectory dir;
    auto store = PreferenceStore::Open(dir / "prefs.sqlite");
    for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("key42"));
}
BENCHMARK(BM_GetInt);

}  // namespace
}  // namespace engine
