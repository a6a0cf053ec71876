// The real lobby on a copy of the build's content whose key table finishes at
// a chosen level number, optionally with the mediation debugger switched on.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/flow/PrefsKeys.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game::testing {

class LobbyFixture : public LevelFlowFixture {
protected:
    LobbyFixture() : previousContent(engine::Content::Root()) {}
    ~LobbyFixture() override { engine::Content::SetRoot(previousContent); }

    void UseContent(int numberFinishGame, bool showMediationDebugger = false) {
        namespace fs = std::filesystem;
        const fs::path copy = folder / "content";
        fs::copy(previousContent, copy, fs::copy_options::recursive);
        engine::Json lobby =
            engine::Content::ParseJson(engine::Content::ReadText(copy / "Scenes/Lobby.json"), "Lobby");
        for (auto& object : lobby["objects"]) {
            if (!object.contains("components")) continue;
            for (auto& component : object["components"]) {
                if (component["type"] == "TableKeys")
                    component["fields"]["_numberFinishGame"] = numberFinishGame;
                if (component["type"] == "Game")
                    component["fields"]["_showMediationDebuggerInLobby"] = showMediationDebugger;
            }
        }
        std::ofstream(copy / "Scenes/Lobby.json") << lobby.dump();
        engine::Content::SetRoot(copy);
        engine.SetBuildList(engine::Content::LoadBuildList());
    }

    // The lobby after `levelNumber` was completed.
    void EnterLobby(int levelNumber) {
        engine::Prefs::SetInt(PREFS_LEVEL_NUMBER, levelNumber);
        StartIn("Lobby");
    }

    // The object of that name that carries a T, shown or not.
    template <class T>
    engine::GameObject* Named(std::string_view name) const {
        for (T* component : engine.FindObjectsOfType<T>(true))
            if (component->gameObject().name() == name) return &component->gameObject();
        return nullptr;
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

    std::filesystem::path previousContent;
};

}  // namespace game::testing
