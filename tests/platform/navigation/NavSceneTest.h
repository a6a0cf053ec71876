// Scenes from tests/fixtures/navigation, loaded through the engine, for the tests of the
// navigation system and its agents. Courtyard: a 20 x 20 m floor (x and z in [-10, 10], top at
// y = 0) with a wall along z = 0 for x in [-10, 2]; the gap east of it is crossed by an inactive
// obstacle, a disabled obstacle collider and a trigger with no navigation role, none of which
// may block it. Agents "Ghost" at (-6, 0, 5) with the default settings and "Watcher" at
// (6, 0, -6) with settings from the scene. Cellar: a floor not marked for navigation and
// "Ghost". Loft: a walkable floor topped at y = 3 around (-6, 5) and "Ghost" on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "../engine/TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSystem.h"

namespace engine::navtest {

inline constexpr float kFrame = 0.02f;
inline constexpr float kWallEndX = 2.0f;

// Whether a straight move from `a` to `b` passes the line of the Courtyard wall.
inline bool CrossesCourtyardWall(Vec3 a, Vec3 b) {
    if ((a.z > 0) == (b.z > 0)) return false;
    float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    return x < kWallEndX;
}

inline float HorizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavSceneTest : public ::testing::Test {
protected:
    // Loads the scene in one frame.
    void Load(const std::string& scene) {
        engine.LoadScene(scene);
        engine.Step(kFrame);
        ASSERT_EQ(engine.ActiveSceneName(), scene) << "the scene did not load";
    }
    NavMeshAgent& Agent(const std::string& object) {
        GameObject* o = engine.FindObject(object);
        if (!o || !o->GetComponent<NavMeshAgent>()) throw std::runtime_error("no agent on '" + object + "'");
        return *o->GetComponent<NavMeshAgent>();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    NavMeshSystem& System() { return engine.System<NavMeshSystem>(); }

    testing::LogCatcher log;
    testing::FixtureContent content{"navigation"};
    Engine engine;
};

}  // namespace engine::navtest
