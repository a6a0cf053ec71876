// Keeps its object turned toward a target about the vertical, smoothly.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class RotateAt final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<RotateAt>& f) {
        f("_target", &RotateAt::_target);
        f("_speed", &RotateAt::_speed).Min(0).Unit("s");
    }

    void Update() override;
    void Rotate(const engine::GameObject& target);

private:
    engine::Handle<engine::GameObject> _target;
    // The smoothing time of the turn.
    float _speed = 0.1f;
    float _turnVelocity = 0.0f;
};

}  // namespace game
