// A player character from the content templates, alone with a joystick and a
// start mark, wired the way the scene conductor wires it.
#pragma once

#include <string>

#include "game/player/Character.h"
#include "game/player/CharacterClipPlayer.h"
#include "game/player/CharacterMove.h"
#include "game/player/Health.h"
#include "platform/animation/ClipAsset.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneFile.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

enum class Body { Level, Lobby };

class PlayerFixture : public GameTest {
protected:
    // `overrides` are the player root's component fields; `floor` puts ground under it.
    void Build(Body body, const std::string& overrides = "{}", bool floor = false) {
        std::string text = R"({"objects": [
            {"id": 1, "template": ")" + std::string(body == Body::Level ? "Templates/Player" : "Templates/LobbyPlayer") +
                           R"(", "overrides": )" + overrides + R"(},
            {"id": 2, "name": "Joystick", "components": [{"type": "FloatingJoystick"}]},
            {"id": 3, "name": "Start", "position": [0, 0, 0]})";
        if (floor)
            text += R"(, {"id": 4, "name": "Floor", "position": [0, -0.5, 0],
                         "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]})";
        text += "]}";
        roots = engine::SceneFile::Parse(text, "player")->Instantiate(engine, nullptr);
        character = engine.FindObjectOfType<Character>();
        joystick = engine.FindObjectOfType<engine::FloatingJoystick>();
        character->Init(joystick, FindByName(roots, "Start"));
        move = character->CharacterMove();
        health = engine.FindObjectOfType<Health>();
        clips = engine.FindObjectOfType<CharacterClipPlayer>();
        body_ = character->GetComponent<engine::Rigidbody>();
    }

    void Hold(engine::Vec2 direction) { engine::Input::SetJoystick(direction); }
    void Release() { engine::Input::SetJoystick({}); }

    bool Shows(const char* clip) const {
        return clips->ClipPlayer()->IsPlaying(engine::ClipAsset::LoadAsset(clip).get());
    }
    engine::Vec3 Position() const { return character->transform().position(); }

    std::vector<engine::GameObject*> roots;
    Character* character = nullptr;
    engine::FloatingJoystick* joystick = nullptr;
    CharacterMove* move = nullptr;
    Health* health = nullptr;
    CharacterClipPlayer* clips = nullptr;
    engine::Rigidbody* body_ = nullptr;
};

}  // namespace game::testing
