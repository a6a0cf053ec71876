#include "platform/animation/Material.h"

#include <mutex>

#include "platform/engine/AssetCache.h"

namespace engine {

namespace {
template <class Map, class Value>
Value Lookup(const Map& values, int id, Value missing) {
    auto it = values.find(id);
    return it == values.end() ? missing : it->second;
}
template <class V, class Set>
void ReadGroup(const Json& json, const char* group, ReadContext ctx, Set set) {
    if (!json.contains(group)) return;
    ctx.field = group;
    const Json& values = json[group];
    if (!values.is_object()) ctx.Fail("expected an object of properties");
    for (auto& [property, value] : values.items()) {
        ctx.field = std::string(group) + "." + property;
        V v{};
        FieldReader<V>::Read(value, v, ctx);
        set(property, std::move(v));
    }
}

std::shared_ptr<Material> ReadMaterial(const std::filesystem::path& path, std::string name) {
    Json json = ReadAssetJson(path);
    ReadContext ctx{path.string(), "", "", "", nullptr};
    if (!json.is_object()) ctx.Fail("expected an object of property groups");
    for (auto& [key, value] : json.items()) {
        ctx.field = key;
        if (key != "floats" && key != "colors" && key != "textures") ctx.Fail("unknown field");
    }
    ctx.field.clear();
    auto material = std::make_shared<Material>(std::move(name));
    ReadGroup<float>(json, "floats", ctx, [&](const std::string& p, float v) { material->SetFloat(p, v); });
    ReadGroup<Color>(json, "colors", ctx, [&](const std::string& p, Color v) { material->SetColor(p, v); });
    ReadGroup<std::string>(json, "textures", ctx,
                           [&](const std::string& p, std::string v) { material->SetTexture(p, std::move(v)); });
    return material;
}
}  // namespace

MaterialProperty::MaterialProperty(std::string_view name) : _id(Material::PropertyToId(name)) {}

int Material::PropertyToId(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> ids;
    std::lock_guard lock(mutex);
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

float Material::GetFloat(MaterialProperty property) const { return Lookup(_floats, property.id(), 0.0f); }

Color Material::GetColor(MaterialProperty property) const { return Lookup(_colors, property.id(), Color::Clear()); }

std::string Material::GetTexture(MaterialProperty property) const {
    return Lookup(_textures, property.id(), std::string());
}

bool Material::HasProperty(MaterialProperty property) const {
    int id = property.id();
    return _floats.contains(id) || _colors.contains(id) || _textures.contains(id);
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    auto file = Content::Path("Materials/" + std::string(name) + ".json");
    return AssetCache<Material>::Get(file, "Material '" + std::string(name) + "'",
                                     [&](const auto& path) { return ReadMaterial(path, std::string(name)); });
}

void FieldReader<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& out,
                                                  const ReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a material name");
    out = Material::Load(j.get<std::string>());
    if (!out) ctx.Fail("no material named '" + j.get<std::string>() + "'");
}

}  // namespace engine
