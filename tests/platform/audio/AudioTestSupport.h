// A quiet engine whose content is tests/fixtures/audio, its headless sound
// device, and sources made in code or loaded as a scene makes them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/SceneBuilder.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine::testing {

class AudioTest : public ::testing::Test {
protected:
    AudioSystem& audio() { return engine.System<AudioSystem>(); }
    NullAudioDevice& device() { return *audio().nullDevice(); }

    // A source with no clip that plays on awake, so nothing plays until asked.
    AudioSource& Source(const std::string& name, float volume = 1.0f) {
        auto& source = engine.CreateObject(name).AddComponent<AudioSource>();
        source.SetVolume(volume);
        return source;
    }

    GameObject& Spawn(Json fields) {
        return *SceneBuilder()
                    .Object(1, "Speaker")
                    .With("AudioSource", std::move(fields))
                    .Instantiate(engine)
                    .front();
    }

    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }

    LogCatcher log;
    FixtureContent content{"audio"};
    Engine engine;
};

}  // namespace engine::testing
