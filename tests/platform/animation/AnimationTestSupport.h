// A quiet engine whose content is tests/fixtures/animation, and objects made from scene text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine::testing {

class AnimationTest : public ::testing::Test {
protected:
    // One object with one component of `type` and the given fields.
    GameObject& Spawn(const std::string& type, const std::string& fields) {
        return SpawnFromFields(engine, type, type, fields);
    }

    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }

    LogCatcher log;
    FixtureContent content{"animation"};
    Engine engine;
};

}  // namespace engine::testing
