// Runs the game's real scenes headless: the build list of content/, a fresh
// store, recorded input, and a record of every scene that finished loading.
#pragma once

#include <string>
#include <vector>

#include "game/flow/GameData.h"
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

    template <class T>
    T* Find() const {
        return engine.FindObjectOfType<T>(true);
    }

    std::vector<std::string> scenes;
};

}  // namespace game::testing
