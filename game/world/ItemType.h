// An item kind (a key, a card, the axe): content/Items/<name>.json, a file
// with no fields. Its name is what the inventory keeps and saves.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

class ItemType {
public:
    explicit ItemType(std::string name) : _name(std::move(name)) {}

    // The kind of that name, read once; none (reported) when its file is missing or bad.
    static std::shared_ptr<const ItemType> LoadAsset(std::string_view name);

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

using ItemTypeRef = std::shared_ptr<const ItemType>;

// Two references name the same kind.
inline bool SameKind(const ItemTypeRef& a, const ItemTypeRef& b) {
    return a && b && a->name() == b->name();
}

}  // namespace game
