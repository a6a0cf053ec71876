// Fifty enemies chasing one prey across a 50 x 50 m floor with pillars: each
// frame every enemy's mover checks for a complete path to the prey and its
// agent walks on. Measured over two seconds of the chase, before any enemy can
// reach the prey. Budget: under 0.5 ms a frame (Release).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "game/ai/Enemy.h"
#include "game/ai/NavmeshMoverAI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneFile.h"
#include "platform/navigation/NavMeshSystem.h"

namespace game {
namespace {

// Times 120 steps of a scene written as JSON text: Level joins the fragments from Box and Enemy,
// and each iteration parses the result into a fresh Engine. The navigation mesh is rebuilt and the
// enemies initialised before one untimed step, then the measured steps run. Afterwards each mover
// must still be moving on a path, or the run is marked as an error.
constexpr int kEnemies = 50;
constexpr float kRingRadius = 22.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 120;

// Returns one object with a trailing comma, which Level relies on when it appends fragments. The
// role goes into the text unescaped, so it must not hold quotes or backslashes.
std::string Box(int id, float x, float y, float z, float sx, float sy, float sz, const char* role) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Box", "position": [)" + std::to_string(x) +
           ", " + std::to_string(y) + ", " + std::to_string(z) +
           R"(], "components": [{"type": "BoxCollider", "fields": {"size": [)" + std::to_string(sx) + ", " +
           std::to_string(sy) + ", " + std::to_string(sz) + R"(], "navigation": ")" + role + R"("}}]},)";
}

// An enemy on the ring around the prey, turned toward it.
std::string Enemy(int index) {
    // Index 0 stands at z = 22 with a yaw of 180 degrees, index 25 at z = -22 with a yaw of 360,
    // so both look at the centre.
    float angle = 2.0f * engine::kPi * static_cast<float>(index) / kEnemies;
    float x = kRingRadius * std::sin(angle), z = kRingRadius * std::cos(angle);
    float yaw = angle * engine::kRad2Deg + 180.0f;
    // Each enemy takes an even id and its eye the next odd one: index 0 has 100 and 101, index 49
    // has 198 and 199. The prey and boxes use 1 to 6, so ids stay unique as long as those remain
    // below 100.
    std::string id = std::to_string(100 + 2 * index), eye = std::to_string(101 + 2 * index);
    return R"({"id": )" + id + R"(, "name": "Enemy", "position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + R"(], "rotation": [0, )" + std::to_string(yaw) + R"(, 0], "components": [
        {"type": "NavMeshAgent", "fields": {"acceleration": 20}},
        {"type": "NavmeshMoverAI", "fields": {"_move": {"clip": "EnemyWalk"}, "_idle": {"clip": "EnemyIdle"}}},
        {"type": "AIBrain", "fields": {"_moverAI": )" +
           id + R"(, "_findEnemyAIState": )" + id + R"(}},
        {"type": "FindEnemyAIState", "fields": {"_tags": ["Player"]}},
        {"type": "IdleAIState", "fields": {"_durationIdle": [1, 2]}},
        {"type": "AttackAIState", "fields": {"_animationAttack": {"clip": "EnemyAttack"}}},
        {"type": "Enemy"}, {"type": "ClipPlayer"}]},
      {"id": )" +
           eye + R"(, "name": "Eye", "parent": )" + id + R"(, "position": [0, 1.2, 0.3], "components": [
        {"type": "SectorFindEnemyTrigger", "fields": {"_original": )" +
           eye +
           R"(, "_target": 1, "_distanceVision": 30, "_distanceLost": 32, "_angleVision": 120, "_activated": true}}]},)";
}

std::string Level() {
    std::string text = R"({"objects": [{"id": 1, "name": "Prey", "components": [
        {"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]},)";
    text += Box(2, 0, -0.5f, 0, 50, 1, 50, "Walkable");
    int id = 3;
    for (float x : {-12.0f, 12.0f})
        for (float z : {-12.0f, 12.0f}) text += Box(id++, x, 1, z, 3, 2, 3, "Obstacle");
    for (int i = 0; i < kEnemies; ++i) text += Enemy(i);
    // The last fragment ends in a comma, which JSON does not allow there; it becomes the bracket
    // that closes the objects array.
    text.back() = ']';
    return text + "}";
}

void FiftyEnemiesChasing(benchmark::State& state) {
    engine::Log::SetConsole(false);
    double frameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine engine;
        auto roots = engine::SceneFile::Parse(Level(), "chase")->Instantiate(engine, nullptr);
        // Runs after the scene is instantiated, since the floor and pillars have to exist to shape
        // the mesh.
        engine.System<engine::NavMeshSystem>().Rebuild();
        for (auto* enemy : engine.FindObjectsOfType<AI::Enemy>()) enemy->Init();
        engine.Step(kFrame);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) engine.Step(kFrame);
        // Adds this iteration's mean seconds per frame; the counter below divides the sum by the
        // iterations. Five means of 0.0004 s add up to 0.002 and are reported as 0.4 ms.
        frameSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
        state.PauseTiming();
        for (auto* mover : engine.FindObjectsOfType<AI::NavmeshMoverAI>())
            if (!mover->IsMove() || !mover->HasPath())
                state.SkipWithError("an enemy is not chasing on a path");
        state.ResumeTiming();
    }
    state.counters["ms_per_frame"] = frameSeconds * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(FiftyEnemiesChasing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace game
