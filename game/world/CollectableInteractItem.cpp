/*
 * Connects a pipeline's action moment to the inventory. Init subscribes TakeItem to that moment;
 * Equip stores the inventory, switches the trigger off and starts the pipeline, whose action then
 * calls TakeItem. The registered variants inherit this path unchanged.
 */
#include "game/world/CollectableInteractItem.h"

#include "game/flow/ExtensionMethods.h"
#include "game/player/CharacterInventory.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void CollectableInteractItem::DeclareFields(engine::Fields<CollectableInteractItem>& f) {
    f.Inherit<InteractItemBase>();
    f("_itemType", &CollectableInteractItem::_itemType);
    f("_itemGO", &CollectableInteractItem::_itemGO);
}

void CollectableInteractItem::Init() {
    InteractItemBase::Init();
    if (auto* pipeline = Pipeline())
        pipeline->onActionBegin.Subscribe(this, &CollectableInteractItem::TakeItem);
}

void CollectableInteractItem::Equip(ITaskReceiver& taskReceiver, CharacterInventory& characterInventory) {
    // Must be stored before the pipeline starts, because TakeItem gets no arguments and reads the
    // inventory from here.
    _inventory = &characterInventory;
    DisableTrigger();
    ActivatePipeline(taskReceiver);
}

void CollectableInteractItem::TakeItem() {
    // An unset item type only drops the bracketed name from the log; it does not stop the pick-up.
    engine::Log::Info("Picked up '" + gameObject().name() + "'" +
                      (_itemType ? " (" + _itemType->name() + ")" : ""));
    if (auto* inventory = _inventory.Get()) inventory->AddItem(_itemType);
    ExtensionMethods::Deactivate(_itemGO);
}

REGISTER_COMPONENT(CollectableInteractItem);
REGISTER_COMPONENT(Axe);
REGISTER_COMPONENT(Card);
REGISTER_COMPONENT(Flashlights);

}  // namespace game
