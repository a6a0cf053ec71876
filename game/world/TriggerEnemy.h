// The trigger volume of a group of ghosts: the first time the player walks
// into it every ghost still there wakes with a cry, and the volume switches
// itself off.
#pragma once

#include <vector>

#include "game/world/GhostTriggerEnemy.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

class TriggerEnemy final : public engine::Component {
public:
    // Takes the ghosts on its object and its active children and initialises them.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::vector<engine::Handle<GhostTriggerEnemy>> _ghosts;
    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
