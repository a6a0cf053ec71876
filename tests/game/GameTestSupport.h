// What the game's tests share: a quiet engine on a fresh preference store in
// a temporary folder, and a clock driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// Makes a store the current one for as long as it lives.
class PrefsInUse {
public:
    explicit PrefsInUse(engine::PreferenceStore* store) { engine::Prefs::Use(store); }
    ~PrefsInUse() { engine::Prefs::Use(nullptr); }
    PrefsInUse(const PrefsInUse&) = delete;
    PrefsInUse& operator=(const PrefsInUse&) = delete;
};

// The object of that name in the trees under `roots`, inactive ones included.
inline engine::GameObject* FindByName(const std::vector<engine::GameObject*>& roots, std::string_view name) {
    for (engine::GameObject* root : roots) {
        if (root->name() == name) return root;
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : root->transform().children()) children.push_back(&child->gameObject());
        if (auto* found = FindByName(children, name)) return found;
    }
    return nullptr;
}

// The objects behind `handles` that have not been destroyed.
inline std::vector<engine::GameObject*> Live(const std::vector<engine::Handle<engine::GameObject>>& handles) {
    std::vector<engine::GameObject*> live;
    for (const auto& handle : handles)
        if (auto* object = handle.Get()) live.push_back(object);
    return live;
}

class GameTest : public ::testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return folder / "prefs.sqlite"; }

    // Steps whole frames until `seconds` of unscaled time have passed.
    void Run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds - dt * 0.5f; t += dt) engine.Step(dt);
    }

    engine::testing::LogCatcher log;
    engine::testing::TempDirectory folder;
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::Open(PrefsFile());
    PrefsInUse prefsInUse{store.get()};
    engine::Engine engine;
};

}  // namespace game::testing
