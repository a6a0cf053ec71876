/*
 * Keeps the colliders found in Start so that Deactivate can switch them off later, and picks the
 * grab point closest to a given position; Deactivate has nothing to switch off before Start has
 * run.
 */
#include "game/world/PushedObject.h"

#include "game/pipeline/ReceiverTasks.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void PushedObject::DeclareFields(engine::Fields<PushedObject>& f) {
    f("_interactPoints", &PushedObject::_interactPoints);
    f("_rotatePosition", &PushedObject::_rotatePosition);
    f("_distance", &PushedObject::_distance).Min(0);
}

void PushedObject::Start() {
    // Emptied first, so a repeated Start does not list a collider twice.
    _colliders.clear();
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
        _colliders.emplace_back(collider);
}

void PushedObject::Deactivate() {
    for (const auto& handle : _colliders)
        if (auto* collider = handle.Get()) collider->SetEnabled(false);
}

engine::GameObject* PushedObject::GetNearInteractPosition(engine::Vec3 point) const {
    return GetNear(_interactPoints, point);
}

REGISTER_COMPONENT(PushedObject);

}  // namespace game
