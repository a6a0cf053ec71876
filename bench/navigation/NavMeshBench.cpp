// Building a 50 x 50 m level with a dozen obstacles, and a hundred path queries across it.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/navigation/NavMesh.h"

namespace engine {
namespace {

// Describes a floor with twelve turned or straight boxes on it, which one benchmark builds into a
// mesh over and over and the other builds once and then queries. Boxes are given by centre and
// half extents, so the floor spans 50 by 50 with its top at y = 0 and the obstacles rise from 0 to
// 2.
NavMeshSource FiftyMetreLevel() {
    NavMeshSource source;
    source.walkable.push_back({{0, -0.5f, 0}, {25, 0.5f, 25}, Quat::Identity()});
    struct Obstacle {
        float x, z, halfX, halfZ, yaw;
    };
    const Obstacle obstacles[] = {
        {-15, -15, 3, 0.3f, 0}, {-5, -18, 1, 1, 30}, {8, -16, 4, 0.5f, 90},    {18, -12, 1.5f, 1.5f, 0},
        {-18, -2, 0.4f, 5, 0},  {-7, 2, 2, 2, 45},   {3, -3, 6, 0.3f, 15},     {15, 4, 1, 3, 60},
        {-12, 14, 3, 1, 0},     {0, 12, 0.5f, 4, 0}, {10, 16, 2.5f, 2.5f, 20}, {20, 20, 3, 0.4f, 135},
    };
    for (const Obstacle& o : obstacles)
        source.obstacles.push_back({{o.x, 1, o.z}, {o.halfX, 1, o.halfZ}, Quat::Euler(0, o.yaw, 0)});
    return source;
}

void BM_BuildFiftyMetreLevel(benchmark::State& state) {
    NavMeshSource source = FiftyMetreLevel();
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(source));
}
BENCHMARK(BM_BuildFiftyMetreLevel)->Unit(benchmark::kMillisecond);

void BM_HundredPathQueries(benchmark::State& state) {
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(FiftyMetreLevel());
    if (!mesh) {
        state.SkipWithError("the level did not build");
        return;
    }
    // A fixed seed, so each run asks for the same paths.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-24, 24);
    std::vector<std::pair<Vec3, Vec3>> queries;
    // A pair counts only if both points find the mesh within the search distance of 2, so the loop
    // may draw more than 100 pairs. Points stay 1 m inside the floor's edge.
    while (queries.size() < 100) {
        std::optional<Vec3> from = mesh->SamplePosition({across(random), 0, across(random)}, 2);
        std::optional<Vec3> to = mesh->SamplePosition({across(random), 0, across(random)}, 2);
        if (from && to) queries.emplace_back(*from, *to);
    }
    int complete = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass, from 0 to 100, and not a running
        // total.
        complete = 0;
        for (const auto& [from, to] : queries)
            complete += mesh->CalculatePath(from, to).status == NavPathStatus::Complete;
    }
    state.counters["complete"] = complete;
}
BENCHMARK(BM_HundredPathQueries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
