// A quiet engine whose content is tests/fixtures/animation, and objects made from scene text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine::testing {

class AnimationTest : public ::testing::Test {
protected:
    // One object with one component of `type` and the given fields.
    GameObject& Spawn(const std::string& type, const std::string& fields) {
        std::string scene = R"({"objects": [{"id": 1, "name": ")" + type + R"(", "components": [{"type": ")" + type +
                            R"(", "fields": )" + fields + "}]}]}";
        return *SceneFile::Parse(scene, "test scene")->Instantiate(engine, nullptr).front();
    }

    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }

    LogCatcher log;
    FixtureContent content{"animation"};
    Engine engine;
};

}  // namespace engine::testing
