/*
 * Keeps one list of the scene's kinds and one of the owned kinds, both compared through SameKind.
 * LoadData, run by Init, copies kinds with a stored key into the owned list. AddItem moves a kind
 * from the first list to the second, shows its slot objects and then, if saving is on, writes the
 * key that a later LoadData finds.
 */
#include "game/player/CharacterInventory.h"

#include <algorithm>

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Prefs;

void CharacterInventory::DeclareFields(engine::Fields<CharacterInventory>& f) {
    f("_allItems", &CharacterInventory::_allItems);
    f("_hasItems", &CharacterInventory::_hasItems);
    f("_slots", &CharacterInventory::_slots);
    f("_saveState", &CharacterInventory::_saveState);
}

// Only the key's presence counts, not its value. A loaded kind also stays in _allItems, unlike one
// added by AddItem, and the Contains test keeps a repeated call from adding it twice.
void CharacterInventory::LoadData() {
    for (const ItemTypeRef& kind : _allItems)
        if (kind && Prefs::HasKey(kind->name()) && !Contains(_hasItems, kind)) _hasItems.push_back(kind);
}

void CharacterInventory::AddItem(const ItemTypeRef& itemType) {
    if (!itemType) {
        engine::Log::Warning("Inventory: a pick-up without an item kind adds nothing");
        return;
    }
    // Ownership is tested before _allItems because adding a kind erases it there: in the other
    // order a second pick-up would be reported as foreign to the scene.
    if (Contains(_hasItems, itemType)) {
        engine::Log::Info("Inventory: '" + itemType->name() + "' is owned already");
        return;
    }
    if (!Contains(_allItems, itemType)) {
        engine::Log::Warning("Inventory: '" + itemType->name() + "' is not among this scene's item kinds");
        return;
    }
    _hasItems.push_back(itemType);
    std::erase_if(_allItems, [&](const ItemTypeRef& k) { return SameKind(k, itemType); });
    // Only the first slot with this kind is shown.
    auto slot = std::find_if(_slots.begin(), _slots.end(),
                             [&](const ItemSlot& s) { return SameKind(s.itemType, itemType); });
    if (slot != _slots.end())
        for (const auto& object : slot->itemObjects) ExtensionMethods::Activate(object);
    if (_saveState) Prefs::SetInt(itemType->name(), 1);
}

bool CharacterInventory::CheckHasItem(const ItemTypeRef& item) const {
    return Contains(_hasItems, item);
}

// Asks the store and not the lists, so a kind that was never saved is missing here even when the
// overload above finds it.
bool CharacterInventory::CheckHasItem(std::string_view item) const {
    return Prefs::HasKey(item);
}

// Both lists are walked because AddItem moves kinds between them. The lists stay as they are, so
// owned kinds still count as owned in this object.
void CharacterInventory::ClearData() {
    for (const auto* list : {&_allItems, &_hasItems})
        for (const ItemTypeRef& kind : *list)
            if (kind && Prefs::HasKey(kind->name())) Prefs::DeleteKey(kind->name());
}

bool CharacterInventory::Contains(const std::vector<ItemTypeRef>& list, const ItemTypeRef& item) {
    return std::any_of(list.begin(), list.end(), [&](const ItemTypeRef& k) { return SameKind(k, item); });
}

REGISTER_COMPONENT(CharacterInventory);

}  // namespace game
