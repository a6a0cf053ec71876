/*
 * Turns an item name into a shared kind object, going through the asset cache with the file's path
 * as key.
 */
#include "game/world/ItemType.h"

#include "platform/engine/AssetCache.h"

namespace game {

std::shared_ptr<const ItemType> ItemType::LoadAsset(std::string_view name) {
    auto file = engine::Content::Path("Items/" + std::string(name) + ".json");
    return engine::AssetCache<
        const ItemType>::Get(file, "Item kind '" + std::string(name) + "'", [&](const auto& path) {
        // The result is not kept: the read is there to catch a missing or bad file, and the kind
        // is built from the name alone.
        engine::ReadFields(nullptr, {}, engine::ReadAssetJson(path), {path.string(), "", "", "", nullptr});
        return std::make_shared<const ItemType>(std::string(name));
    });
}

}  // namespace game
