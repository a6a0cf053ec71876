// What an object looks like: a material and a hint for the window front end,
// which draws a plain shape in a colour. material() is this renderer's own
// copy of the shared material, made on first use; from then on the renderer
// shows the copy, and changes to the shared material no longer reach it.
//   {"type": "Renderer", "fields": {"sharedMaterial": "Ghost", "shape": "Capsule", "color": "#8090A0"}}
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/animation/Material.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

enum class RenderShape { Box, Sphere, Capsule };

template <>
struct EnumNames<RenderShape> {
    static constexpr std::pair<std::string_view, RenderShape> values[] = {
        {"Box", RenderShape::Box}, {"Sphere", RenderShape::Sphere}, {"Capsule", RenderShape::Capsule}};
};

class Renderer : public Component {
public:
    static void DeclareFields(Fields<Renderer>& f) {
        f("sharedMaterial", &Renderer::_sharedMaterial);
        f("shape", &Renderer::_shape);
        f("color", &Renderer::_color);
    }

    Material& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    // Drops this renderer's own copy, if it had one.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The copy once there is one, else the shared material; null without either.
    const Material* shownMaterial() const;

    RenderShape shape() const { return _shape; }
    Color color() const { return _color; }

private:
    std::shared_ptr<Material> _sharedMaterial;
    std::unique_ptr<Material> _instance;
    RenderShape _shape = RenderShape::Box;
    Color _color = Color::White();
};

}  // namespace engine
