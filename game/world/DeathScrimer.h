// A lethal apparition: touched by the player, it shows its effect, turns to
// face the player, cries out half-way through its delay and at the end of it
// deals the player's health a deadly blow. It stays in place.
#pragma once

#include "game/player/Character.h"
#include "game/player/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class DeathScrimer final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<DeathScrimer>& f);

    // Makes its own renderer's material fully visible; one without a renderer is left as it is.
    void Start() override;
    // Called by the player's contact dispatch on every touch; each touch starts one more blow,
    // and the first to land stops the others.
    void SetTarget(Character& character, Health& health);

private:
    engine::Routine DamageCO(engine::Handle<Character> character, engine::Handle<Health> health);
    engine::Routine RotateCO();
    void Rotate();

    engine::Handle<engine::GameObject> _effect;
    float _delayDamage = 0.3f;
    bool _dontRotate = false;

    engine::Handle<engine::GameObject> _target;
    engine::Quat _rotation;
};

}  // namespace game
