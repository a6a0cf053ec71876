/*
 * Alternates two interactables by resetting one when the other finishes. Init shuts the back side
 * and subscribes to both; Switch changes sides on request and keeps its own flag for which way to
 * go.
 */
#include "game/world/SwitcherIntearactItem.h"

#include "game/world/KeptInteractItems.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void SwitcherIntearactItem::DeclareFields(engine::Fields<SwitcherIntearactItem>& f) {
    f("_forward", &SwitcherIntearactItem::_forward);
    f("_back", &SwitcherIntearactItem::_back);
}

void SwitcherIntearactItem::Init() {
    auto* forward = _forward.Get();
    auto* back = _back.Get();
    // Both sides are checked before either is changed, so an incomplete lever is left as it was.
    if (!forward || !back) {
        engine::Log::Error("Lever '" + gameObject().name() + "' needs both _forward and _back");
        return;
    }
    back->DeactivateIntearct();
    forward->onFinished.Subscribe(this, &SwitcherIntearactItem::ForwardFinished);
    back->onFinished.Subscribe(this, &SwitcherIntearactItem::BackFinished);
}

void SwitcherIntearactItem::ForwardFinished() {
    if (auto* back = _back.Get()) back->ResetState();
}

void SwitcherIntearactItem::BackFinished() {
    if (auto* forward = _forward.Get()) forward->ResetState();
}

void SwitcherIntearactItem::Switch() {
    auto* forward = _forward.Get();
    auto* back = _back.Get();
    if (!forward || !back) return;
    // The flag starts false, so the first call shuts forward and resets back, and the second does
    // the reverse.
    if (_switched) {
        forward->ResetState();
        back->DeactivateIntearct();
    } else {
        forward->DeactivateIntearct();
        back->ResetState();
    }
    _switched = !_switched;
}

REGISTER_COMPONENT(SwitcherIntearactItem);

}  // namespace game
