// One key slot of the lobby's table: the key drops into its place from just
// above, with its sparkles when the slot has any.
#pragma once

#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"

namespace game {

class KeyTable final : public engine::Component {
public:
    // Remembers where the key rests.
    void Init();
    // Shows the key and plays the drop-in.
    void Apply();

private:
    engine::Routine ApplyCO();

    engine::Vec3 _restPosition;
    engine::Handle<engine::ParticleSystem> _particles;
};

}  // namespace game
