/*
 * Switches its own object on and off with a clip for each direction. Init must run before the
 * first use: it finds the clip player and ties the end of the hide clip to DeactivateGO. Until
 * then no clip plays, and Deactivate hides the object at once.
 */
#include "game/ui/AnimatedUI.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void AnimatedUI::DeclareFields(engine::Fields<AnimatedUI>& f) {
    f("_activate", &AnimatedUI::_activate);
    f("_deactivate", &AnimatedUI::_deactivate);
}

void AnimatedUI::Init() {
    _clipPlayer = GetComponent<engine::ClipPlayer>();
    _deactivate.events.onEnd.Subscribe(this, &AnimatedUI::DeactivateGO);
}

void AnimatedUI::Activate() {
    // The object comes on even when there is no show clip to play.
    ExtensionMethods::Activate(&gameObject());
    if (auto* clips = _clipPlayer.Get(); clips && _activate.clip) clips->Play(_activate);
}

void AnimatedUI::Deactivate() {
    auto* clips = _clipPlayer.Get();
    // Without a hide clip there is no end to wait for.
    if (!clips || !_deactivate.clip || !gameObject().activeInHierarchy()) return DeactivateGO();
    clips->Play(_deactivate);
}

void AnimatedUI::DeactivateGO() {
    ExtensionMethods::Deactivate(&gameObject());
}

REGISTER_COMPONENT(AnimatedUI);

}  // namespace game
