// A quiet engine whose content is tests/fixtures/animation, and objects loaded as a scene makes them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/SceneBuilder.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine::testing {

class AnimationTest : public ::testing::Test {
protected:
    // One object with one component of `type` and the given fields.
    GameObject& Spawn(const std::string& type, Json fields) {
        return *SceneBuilder().Object(1, type).With(type, std::move(fields)).Instantiate(engine).front();
    }

    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }

    LogCatcher log;
    FixtureContent content{"animation"};
    Engine engine;
};

}  // namespace engine::testing
