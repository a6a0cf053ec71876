/*
 * Passes changes of active flag, parent and components on to the engine, which works out their
 * effect.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Stored before the call so the engine sees the new value.
    _activeSelf = active;
    _engine.OnActiveChanged(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    return _engine.AttachComponent(*this, std::move(component), type);
}

void GameObject::OnParentChanged() {
    if (Transform* p = _transform.parent()) {
        // Leaving a persistent parent undoes nothing here.
        if (p->gameObject()._persistent) _engine.DontDestroyOnLoad(*this);
    }
    _engine.RefreshDestroying(*this);
    _engine.OnActiveChanged(*this);
}

}  // namespace engine
