// One frame with one physics step of a level-sized scene: 200 static boxes, 50 awake bodies,
// 20 triggers, and in the first a walking character controller.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {
namespace {

// Walks the controller around a circle.
class CircleWalker final : public Component {
public:
    void FixedUpdate() override {
        _angle += 0.02f;
        GetComponent<CharacterController>()->SimpleMove(Vec3{std::cos(_angle), 0, std::sin(_angle)} * 3.0f);
    }

private:
    float _angle = 0;
};

BoxCollider& AddBox(GameObject& o, Vec3 size, bool trigger = false) {
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

// A floor and 199 more static boxes (pillars and wall pieces on a grid), and 20 triggers.
void BuildLevel(Engine& engine) {
    GameObject& floor = engine.CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    AddBox(floor, {60, 1, 60});
    for (int i = 0; i < 199; ++i) {
        GameObject& o = engine.CreateObject("static");
        o.transform().SetPosition({-28.0f + (i % 20) * 3.0f, 1, -28.0f + (i / 20) * 6.0f});
        AddBox(o, {1, 2, 0.5f});
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& o = engine.CreateObject("trigger");
        o.transform().SetPosition({-25.0f + (i % 5) * 12.0f, 1, -24.0f + (i / 5) * 12.0f});
        AddBox(o, {4, 2, 4}, true);
    }
}

// 50 bodies on a grid at `height`; every other one a sphere when `spheres` is set.
std::vector<Rigidbody*> AddBodies(Engine& engine, float height, bool spheres) {
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        GameObject& o = engine.CreateObject("body");
        o.transform().SetPosition({-27.0f + (i % 10) * 6.0f, height, -25.0f + (i / 10) * 6.0f});
        if (spheres && i % 2 == 0) {
            o.AddComponent<SphereCollider>().SetRadius(0.4f);
        } else {
            AddBox(o, {0.8f, 0.8f, 0.8f});
        }
        bodies.push_back(&o.AddComponent<Rigidbody>());
    }
    return bodies;
}

void StepKeepingAwake(benchmark::State& state, Engine& engine, const std::vector<Rigidbody*>& bodies) {
    for (auto _ : state) {
        for (Rigidbody* body : bodies) body->WakeUp();
        engine.Step(0.02f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine;
    BuildLevel(engine);
    std::vector<Rigidbody*> bodies = AddBodies(engine, 0.5f, true);
    GameObject& player = engine.CreateObject("player");
    player.transform().SetPosition({1.5f, 0.1f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    player.AddComponent<CircleWalker>();

    for (int i = 0; i < 50; ++i) engine.Step(0.02f);  // let everything settle on the floor
    StepKeepingAwake(state, engine, bodies);
    Log::SetConsole(true);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// One 0.02 s step of 50 boxes falling from 3 m among the level's static boxes and triggers.
void BM_StepOfFallingBoxes(benchmark::State& state) {
    Engine engine;
    BuildLevel(engine);
    std::vector<Rigidbody*> bodies = AddBodies(engine, 3.0f, false);
    engine.Step(0.02f);
    StepKeepingAwake(state, engine, bodies);
}
BENCHMARK(BM_StepOfFallingBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
