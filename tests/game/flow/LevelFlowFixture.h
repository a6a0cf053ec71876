// Runs the game's real scenes headless: the build list of content/, a fresh
// store, recorded input, and a record of every scene that finished loading.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GameData.h"
#include "game/flow/Playthrough.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Content.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Random.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

class LevelFlowFixture : public GameTest {
protected:
    LevelFlowFixture() {
        engine.SetBuildList(engine::Content::LoadBuildList());
        engine.OnSceneLoaded([this](const std::string& name) { scenes.push_back(name); });
        engine::Random::InitState(2024);
        // The boot scene's kit asks the network for the location; the scenes run offline.
        engine::DeviceSettings offline;
        offline.internetReachability = engine::NetworkReachability::NotReachable;
        engine::Device::UseSettings(offline);
    }
    ~LevelFlowFixture() override { engine::Device::UseSettings({}); }

    void Record(const std::string& events) {
        engine.System<engine::InputRecording>().LoadFromText(R"({"events": [)" + events + "]}", "recording");
    }

    // `scene` from fresh saved data on the recordings kept beside the scenes, as
    // `dreadhouse --playthrough --scene` plays it: the boot scene brings the level back.
    void PlayFromFreshStart(const std::string& scene) {
        engine.System<Playthrough>();
        engine.LoadScene(scene);
        ASSERT_TRUE(RunUntilScene("Boot", 0.1f));
        ASSERT_TRUE(RunUntilScene(scene, 4.2f)) << "the boot scene brings " << scene << " back";
    }

    // As if the boot scene had run: the saved progress is loaded and kept across scenes.
    void StartIn(const std::string& scene) {
        engine::GameObject& data = engine.CreateObject("GameData");
        data.AddComponent<GameData>();
        engine.LoadScene(scene);
        engine.Step(kFrame);
    }

    // Steps frames until `scene` is active or `seconds` have passed; whether it got there.
    bool RunUntilScene(const std::string& scene, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (engine.ActiveSceneName() == scene && !engine.SceneLoadPending()) return true;
            engine.Step(kFrame);
        }
        return engine.ActiveSceneName() == scene;
    }

    // Whether the silent sound device was asked to play `clip` in this run.
    bool Started(const std::string& clip) const {
        const auto& started = engine.FindSystem<engine::AudioSystem>()->nullDevice()->started();
        return std::any_of(started.begin(), started.end(),
                           [&](const auto& voice) { return voice.clip == clip; });
    }

    template <class T>
    T* Find() const {
        return engine.FindObjectOfType<T>(true);
    }

    std::vector<std::string> scenes;
};

}  // namespace game::testing
