// The lobby's final door, chained shut until the end sequence opens it.
// Walking through it stores endless mode and shows the end screen, whose
// button loads a random level.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"

namespace game {

class Game;

class FinishGameDoor final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<FinishGameDoor>& f);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Drops the chain and swings the leaves open.
    void Activate();

private:
    engine::Routine FinishCO();

    engine::Handle<Game> _game;
    engine::Handle<engine::Button> _goToInfinityModeButton;
    engine::Handle<engine::GameObject> _finishGameUI;
    engine::Handle<engine::GameObject> _chain;
    engine::Handle<engine::GameObject> _character;
    std::vector<engine::Handle<engine::GameObject>> _doors;
    std::vector<engine::Vec3> _openRotates;

    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
