/*
 * Copies the shared material only when material() is first called, so renderers that merely show
 * it, through shownMaterial(), go on sharing one object.
 */
#include "platform/animation/Renderer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace engine {

Material& Renderer::material() {
    if (!_instance) {
        _instance = _sharedMaterial ? std::make_unique<Material>(*_sharedMaterial)
                                    : std::make_unique<Material>(gameObject().name());
    }
    return *_instance;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    // Ends the life of the copy, so references obtained from material() must not be kept across
    // this call.
    _instance.reset();
}

const Material* Renderer::shownMaterial() const { return _instance ? _instance.get() : _sharedMaterial.get(); }

REGISTER_COMPONENT(Renderer);

}  // namespace engine
