/*
 * Init gathers the breakables that exist below the object at that time and subscribes to the
 * pipeline's action. When the action begins, those still present are armed but not yet broken.
 */
#include "game/world/DestructibleInteractItem.h"

#include "game/world/DestructibleObject.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void DestructibleInteractItem::Init() {
    InteractItemBase::Init();
    // Cleared first, so a repeated Init does not list a breakable twice.
    _destructibleObjects.clear();
    for (auto* breakable : gameObject().GetComponentsInChildren<DestructibleObject>())
        _destructibleObjects.emplace_back(breakable);
    if (auto* pipeline = Pipeline())
        pipeline->onActionBegin.Subscribe(this, &DestructibleInteractItem::ActivateDestruct);
}

void DestructibleInteractItem::ActivateDestruct() {
    for (const auto& handle : _destructibleObjects)
        if (auto* breakable = handle.Get()) breakable->Activate();
}

REGISTER_COMPONENT(DestructibleInteractItem);

}  // namespace game
