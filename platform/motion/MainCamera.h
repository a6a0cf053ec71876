// Marks the scene's camera, the one the player sees through. The camera rig
// puts it at the live virtual camera's pose after each frame's LateUpdate.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class MainCamera final : public Component {
public:
    // The first active main camera of the running engine, or null.
    static MainCamera* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
