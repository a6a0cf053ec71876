// The cut-scene overlay shown while a scripted sequence runs: showing it plays
// its show clip; hiding plays the hide clip and hides the object at its end.
#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class AnimatedUI final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AnimatedUI>& f);

    void Init();
    void Activate();
    void Deactivate();
    void DeactivateGO();

private:
    engine::ClipTransition _activate;
    engine::ClipTransition _deactivate;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
};

}  // namespace game
