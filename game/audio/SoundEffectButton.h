// The click sound of the button on the same object.
#pragma once

#include "platform/engine/Engine.h"

namespace game {

class SoundEffectButton final : public engine::Component {
public:
    void Start() override;
    void PlaySound();
};

}  // namespace game
