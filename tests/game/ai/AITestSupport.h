// Enemies on scene files from tests/fixtures/ai, driven frame by frame.
// Chase: a 20 x 20 m floor (top at y = 0) with a wall along z = 0 for x in [-10, 2], and an
// island floor around (0, 0, 16) that no path reaches. "Hunter" at (-6, 0, -4) faces +z with
// an agent, a mover, a brain, the finder, idle (1 s, clip EnemyLook) and attack states (clip
// EnemyAttack, 1 s, looping) and an "Eye" whose view cone (10 m, 90 degrees, lost beyond
// 12 m) watches "Prey" at (-6, 0, 4) behind the wall, which carries the "Player" tag and a
// health without regeneration. Markers: "Near" (within reach of the hunter), "OnIsland",
// "OffMesh" (far from any floor) and "Corner" (6, 0, -6).
#pragma once

#include <string>
#include <vector>

#include "game/ai/AIBrain.h"
#include "game/ai/AIStateBase.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game::AI::testing {

using game::testing::kFrame;

// An enemy "Enemy" on no floor with the given state components (each after a comma) and
// brain fields, a clip player on "Body" below it, and "Prey" with the player's tag 3 m ahead.
inline std::string EnemyScene(const std::string& states, const std::string& brainFields = "") {
    return R"({"id": 1, "name": "Enemy", "components": [
          {"type": "NavmeshMoverAI", "fields": {"_move": {"clip": "EnemyWalk"}, "_idle": {"clip": "EnemyIdle"}}},
          {"type": "AIBrain", "fields": {"_moverAI": 1, "_findEnemyAIState": 1)" +
           brainFields + R"(}},
          {"type": "FindEnemyAIState", "fields": {"_tags": ["Player"]}},
          {"type": "Enemy"})" +
           states + R"(]},
        {"id": 2, "name": "Body", "parent": 1, "components": [{"type": "ClipPlayer"}]},
        {"id": 3, "name": "Prey", "position": [0, 0, 3],
         "components": [{"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]})";
}

class AITest : public game::testing::GameTest {
protected:
    // Loads a scene of the fixtures in one frame.
    void Load(const std::string& scene) {
        engine.LoadScene(scene);
        engine.Step(kFrame);
        ASSERT_EQ(engine.ActiveSceneName(), scene);
    }

    // Objects given as scene-file text, instantiated into the running scene.
    std::vector<engine::GameObject*> Spawn(const std::string& objects) {
        return engine::SceneFile::Parse(R"({"objects": [)" + objects + "]}", "test objects")
            ->Instantiate(engine, nullptr);
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = engine.FindObject(name);
        if (!object) throw std::runtime_error("no object '" + name + "'");
        return *object;
    }

    template <class T>
    T& Get(const std::string& name) {
        T* component = Object(name).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on '" + name + "'");
        return *component;
    }

    // Records each state's events as "IdleAIState.onEnd" and the like.
    void Watch(engine::GameObject& enemy) {
        for (AIStateBase* state : enemy.GetComponents<AIStateBase>()) {
            std::string name = state->TypeName();
            state->onState.Subscribe([this, name] { events.push_back(name + ".onState"); });
            state->onStart.Subscribe([this, name] { events.push_back(name + ".onStart"); });
            state->onEnd.Subscribe([this, name] { events.push_back(name + ".onEnd"); });
        }
    }

    std::string ActiveState(const std::string& enemy) {
        AIStateBase* state = Get<AIBrain>(enemy).GetActiveState();
        return state ? state->TypeName() : "none";
    }

    // Steps frames until `done` holds or `seconds` have passed; whether it held.
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }

    engine::testing::FixtureContent content{"ai"};
    std::vector<std::string> events;
};

}  // namespace game::AI::testing
