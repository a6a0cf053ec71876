// A pick-up: at its pipeline's action moment its item kind goes into the
// inventory it was handed and the visible item hides; when the pipeline
// finishes the pick-up leaves the scene.
#pragma once

#include "game/world/InteractItemBase.h"
#include "game/world/ItemType.h"

namespace game {

class CharacterInventory;

class CollectableInteractItem : public InteractItemBase {
public:
    static void DeclareFields(engine::Fields<CollectableInteractItem>& f);

    void Init() override;
    // Without an inventory (its kind is owned already, so only the generic start ran) nothing is added.
    virtual void TakeItem();
    virtual void Equip(ITaskReceiver& taskReceiver, CharacterInventory& characterInventory);

    const ItemTypeRef& itemType() const { return _itemType; }

private:
    ItemTypeRef _itemType;
    engine::Handle<engine::GameObject> _itemGO;
    engine::Handle<CharacterInventory> _inventory;
};

class Axe final : public InteractVariant<Axe, CollectableInteractItem> {};
class Card final : public InteractVariant<Card, CollectableInteractItem> {};
class Flashlights final : public InteractVariant<Flashlights, CollectableInteractItem> {};

}  // namespace game
