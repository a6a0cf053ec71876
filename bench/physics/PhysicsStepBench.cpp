// One frame with one physics step of a level-sized scene: 200 static boxes, 50 awake bodies on
// the floor, 20 triggers and a walking character controller.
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

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine;
    GameObject& floor = engine.CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    AddBox(floor, {60, 1, 60});
    // 199 more static boxes: pillars and wall pieces on a grid.
    for (int i = 0; i < 199; ++i) {
        GameObject& o = engine.CreateObject("static");
        o.transform().SetPosition({-28.0f + (i % 20) * 3.0f, 1, -28.0f + (i / 20) * 6.0f});
        AddBox(o, {1, 2, 0.5f});
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        GameObject& o = engine.CreateObject("body");
        o.transform().SetPosition({-27.0f + (i % 10) * 6.0f, 0.5f, -25.0f + (i / 10) * 6.0f});
        if (i % 2) {
            AddBox(o, {0.8f, 0.8f, 0.8f});
        } else {
            o.AddComponent<SphereCollider>().SetRadius(0.4f);
        }
        bodies.push_back(&o.AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& o = engine.CreateObject("trigger");
        o.transform().SetPosition({-25.0f + (i % 5) * 12.0f, 1, -24.0f + (i / 5) * 12.0f});
        AddBox(o, {4, 2, 4}, true);
    }
    GameObject& player = engine.CreateObject("player");
    player.transform().SetPosition({1.5f, 0.1f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    player.AddComponent<CircleWalker>();

    for (int i = 0; i < 50; ++i) engine.Step(0.02f);  // let everything settle on the floor
    for (auto _ : state) {
        for (Rigidbody* body : bodies) body->WakeUp();
        engine.Step(0.02f);
    }
    Log::SetConsole(true);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
