// A billboard: after every frame's updates it faces the way the main camera
// looks.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/motion/MainCamera.h"

namespace game {

class RotateOnCamera final : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::MainCamera> _camera;
};

}  // namespace game
