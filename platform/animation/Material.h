// Surface settings by property name: floats ("_Cutoff"), colours ("_Color")
// and texture names ("_MainTex"). Materials named in content are shared: every
// renderer that uses one sees changes made to it. content/Materials/<name>.json:
//   {"floats": {"_Fade": 5}, "colors": {"_Color": [1, 0, 0, 1]}, "textures": {"_MainTex": "Wall"}}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {

// A property by name or by the id that PropertyToId gave for the name.
class MaterialProperty {
public:
    MaterialProperty(int id) : _id(id) {}
    MaterialProperty(std::string_view name);
    MaterialProperty(const char* name) : MaterialProperty(std::string_view(name)) {}
    MaterialProperty(const std::string& name) : MaterialProperty(std::string_view(name)) {}
    int id() const { return _id; }

private:
    int _id;
};

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    // The float that fades what shows the material: kFadeVisible is whole, 0 is gone.
    static constexpr std::string_view kFadeProperty = "_Fade";
    static constexpr float kFadeVisible = 5.0f;

    // The same id for the same name, for the whole run.
    static int PropertyToId(std::string_view name);
    // The shared material of that name, read once; none (reported) when it is missing or bad.
    static std::shared_ptr<Material> LoadAsset(std::string_view name);

    const std::string& name() const { return _name; }

    // Unset properties read as 0, as transparent black and as no texture.
    void SetFloat(MaterialProperty property, float value) { _floats[property.id()] = value; }
    float GetFloat(MaterialProperty property) const;
    void SetColor(MaterialProperty property, Color value) { _colors[property.id()] = value; }
    Color GetColor(MaterialProperty property) const;
    void SetTexture(MaterialProperty property, std::string textureName) {
        _textures[property.id()] = std::move(textureName);
    }
    std::string GetTexture(MaterialProperty property) const;
    bool HasProperty(MaterialProperty property) const;

private:
    std::string _name;
    std::map<int, float> _floats;
    std::map<int, Color> _colors;
    std::map<int, std::string> _textures;
};

}  // namespace engine
