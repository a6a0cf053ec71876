// The item kinds the player owns. A pick-up adds its kind at its action
// moment; body slots show objects for an owned kind; with `_saveState` each
// owned kind is kept in the preference store (key: the kind's name, value 1),
// so it is owned again in later scenes and launches.
#pragma once

#include <vector>

#include "game/world/ItemType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

struct ItemSlot {
    ItemTypeRef itemType;
    std::vector<engine::Handle<engine::GameObject>> itemObjects;

    static void DeclareFields(engine::Fields<ItemSlot>& f) {
        f("itemType", &ItemSlot::itemType);
        f("itemObjects", &ItemSlot::itemObjects);
    }
};

class CharacterInventory final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CharacterInventory>& f);

    void Init() { LoadData(); }
    // Kinds of this scene that are saved as owned count as owned; their slots stay hidden.
    void LoadData();
    void AddItem(const ItemTypeRef& itemType);
    bool CheckHasItem(const ItemTypeRef& item) const;
    bool CheckHasItem(std::string_view item) const;
    // Forgets every saved kind this inventory knows of, owned or not.
    void ClearData();

    const std::vector<ItemTypeRef>& HasItems() const { return _hasItems; }

private:
    static bool Contains(const std::vector<ItemTypeRef>& list, const ItemTypeRef& item);

    std::vector<ItemTypeRef> _allItems;
    std::vector<ItemTypeRef> _hasItems;
    std::vector<ItemSlot> _slots;
    bool _saveState = false;
};

}  // namespace game
