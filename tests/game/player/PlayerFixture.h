// A player character from the content templates, alone with a joystick and a
// start mark, wired the way the scene conductor wires it.
#pragma once

#include <utility>

#include "game/player/Character.h"
#include "game/player/CharacterClipPlayer.h"
#include "game/player/CharacterMove.h"
#include "game/player/Health.h"
#include "platform/animation/ClipAsset.h"
#include "platform/engine/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"
#include "tests/game/GameTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game::testing {

// Chooses which player template Build loads.
enum class Body { Level, Lobby };

// Build must run before any other member is used, since the pointers are null until then. The
// engine owns all they point to; they are found by type, which works because the scene holds a
// single player.
class PlayerFixture : public GameTest {
protected:
    // `overrides` are the player root's component fields; `floor` puts ground under it.
    void Build(Body body, engine::Json overrides = engine::Json::object(), bool floor = false) {
        engine::testing::SceneBuilder scene;
        scene
            .FromTemplate(1, body == Body::Level ? "Templates/Player" : "Templates/LobbyPlayer",
                          std::move(overrides))
            .Object(2, "Joystick")
            .With("FloatingJoystick")
            .Object(3, "Start", {{"position", {0, 0, 0}}});
        // The box is 1 high and centred at -0.5, so its top lies at height 0, level with the start
        // mark.
        if (floor)
            scene.Object(4, "Floor", {{"position", {0, -0.5, 0}}})
                .With("BoxCollider", {{"size", {100, 1, 100}}});
        roots = scene.Instantiate(engine, "player");
        character = engine.FindObjectOfType<Character>();
        joystick = engine.FindObjectOfType<engine::FloatingJoystick>();
        // Init hands the character its joystick and start mark, as the conductor would; the parts
        // are looked up once that is done.
        character->Init(joystick, FindByName(roots, "Start"));
        move = character->CharacterMove();
        health = engine.FindObjectOfType<Health>();
        clips = engine.FindObjectOfType<CharacterClipPlayer>();
        body_ = character->GetComponent<engine::Rigidbody>();
    }

    // The direction stays held over all following frames until Release or another Hold replaces
    // it.
    void Hold(engine::Vec2 direction) { engine::Input::SetJoystick(direction); }
    void Release() { engine::Input::SetJoystick({}); }

    // Compares asset pointers, not names, so it relies on LoadAsset giving the same instance for a
    // name each time.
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
