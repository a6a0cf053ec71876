/*
 * Each frame passes the vector from object to target to TurnYawToward, which carries its turning
 * speed over in _turnVelocity.
 */
#include "game/world/RotateAt.h"

#include "game/world/YawTurn.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void RotateAt::Update() {
    if (auto* target = _target.Get()) Rotate(*target);
}

void RotateAt::Rotate(const engine::GameObject& target) {
    TurnYawToward(transform(), target.transform().position() - transform().position(), _turnVelocity, _speed);
}

REGISTER_COMPONENT(RotateAt);

}  // namespace game
