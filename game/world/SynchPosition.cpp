/*
 * Measures the offset from object to target once in Awake and adds it to the target's position
 * each frame. The target's rotation plays no part.
 */
#include "game/world/SynchPosition.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void SynchPosition::DeclareFields(engine::Fields<SynchPosition>& f) {
    f("_target", &SynchPosition::_target);
    f("_resetParentOnStart", &SynchPosition::_resetParentOnStart);
    f("_ignoreHeight", &SynchPosition::_ignoreHeight);
}

void SynchPosition::Awake() {
    if (auto* target = _target.Get()) {
        // An object at (2, 1, 0) with its target at (1, 0, 0) gets the offset (1, 1, 0); a target
        // at (5, 0, 0) then puts it at (6, 1, 0).
        _offset = transform().position() - target->transform().position();
    } else {
        engine::Log::Error("SynchPosition on '" + gameObject().name() + "' has no _target to follow");
    }
    if (_resetParentOnStart) transform().SetParent(nullptr, true);
}

void SynchPosition::Update() {
    auto* target = _target.Get();
    if (!target) return;
    engine::Vec3 next = target->transform().position() + _offset;
    if (_ignoreHeight) next.y = transform().position().y;
    transform().SetPosition(next);
}

REGISTER_COMPONENT(SynchPosition);

}  // namespace game
