// The one place where the interaction road reaches the running engine: to
// destroy and create objects from inside components.
#pragma once

#include "platform/engine/Engine.h"

namespace game {

inline engine::Engine& SceneEngine() {
    return engine::Engine::Current();
}

}  // namespace game
