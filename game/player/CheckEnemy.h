// The player's enemy check: a trigger volume that raises onFinded when the
// first enemy comes in and onForget 5 s after the last one has gone. An enemy
// is an object whose component carries the IEnemy mark. Enemies are kept by
// handle, so one destroyed inside the volume drops out, and an enemy with
// several colliders stays until the last of them has left.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/physics/Collider.h"

namespace game {

class CheckEnemy final : public engine::Component {
public:
    static constexpr float kForgetSeconds = 5.0f;

    static void DeclareFields(engine::Fields<CheckEnemy>& f);

    engine::Event<> onFinded;
    engine::Event<> onForget;

    void EnemyFinded() { onFinded.Raise(); }
    void EnemyForget() { onForget.Raise(); }
    std::size_t EnemyCount() const { return _enemies.size(); }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct NearEnemy {
        engine::Handle<engine::Component> enemy;
        std::vector<engine::Handle<engine::Collider>> colliders;
    };

    static engine::Component* EnemyOf(const engine::Collider& collider);
    NearEnemy* Find(const engine::Component& enemy);
    // Forgets enemies that are gone; starts the forget wait when that empties the list.
    void DropGone();
    void StartForget();
    engine::Routine ForgetCO();

    bool _alwaysEnabled = false;
    std::vector<NearEnemy> _enemies;
};

}  // namespace game
