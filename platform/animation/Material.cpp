/*
 * Turns property names into process-wide integer ids and keys each material's values by them, so
 * names are compared only when an id is looked up. Loading reads a file into name-keyed maps
 * first, then copies them through the ordinary setters, which assign the ids.
 */
#include "platform/animation/Material.h"

#include <mutex>

#include "platform/engine/AssetCache.h"

namespace engine {

namespace {
// Returns a copy, so the fallback may be a temporary.
template <class Map, class Value>
Value Lookup(const Map& values, int id, Value missing) {
    auto it = values.find(id);
    return it == values.end() ? missing : it->second;
}

// A material file: its property values by group.
struct MaterialFile {
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::string> textures;

    static void DeclareFields(Fields<MaterialFile>& f) {
        f("floats", &MaterialFile::floats);
        f("colors", &MaterialFile::colors);
        f("textures", &MaterialFile::textures);
    }
};
}  // namespace

MaterialProperty::MaterialProperty(std::string_view name) : _id(Material::PropertyToId(name)) {}

int Material::PropertyToId(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> ids;
    // The table is shared by all threads, and finding and adding must happen under one lock, or
    // two threads could give the same name different ids.
    std::lock_guard lock(mutex);
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Names are never removed, so the count cannot repeat an id: the first name gets 1, the second
    // 2.
    int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

float Material::GetFloat(MaterialProperty property) const { return Lookup(_floats, property.id(), 0.0f); }

Color Material::GetColor(MaterialProperty property) const { return Lookup(_colors, property.id(), Color::Clear()); }

std::string Material::GetTexture(MaterialProperty property) const {
    return Lookup(_textures, property.id(), std::string());
}

// Tells a property set to 0 from one that is unset, which the getters cannot. A name may be
// present in more than one group.
bool Material::HasProperty(MaterialProperty property) const {
    int id = property.id();
    return _floats.contains(id) || _colors.contains(id) || _textures.contains(id);
}

std::shared_ptr<Material> Material::LoadAsset(std::string_view name) {
    auto file = Content::Path("Materials/" + std::string(name) + ".json");
    return AssetCache<Material>::Get(file, "Material '" + std::string(name) + "'", [&](const auto& path) {
        MaterialFile read;
        ReadFields(&read, FieldsOf<MaterialFile>(), ReadAssetJson(path), {path.string(), "", "", "", nullptr});
        auto material = std::make_shared<Material>(std::string(name));
        // The string key converts to a MaterialProperty here, which registers names not seen
        // before.
        for (auto& [property, value] : read.floats) material->SetFloat(property, value);
        for (auto& [property, value] : read.colors) material->SetColor(property, value);
        for (auto& [property, value] : read.textures) material->SetTexture(property, value);
        return material;
    });
}

}  // namespace engine
