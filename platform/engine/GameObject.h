// A scene object: a name, an active flag, a transform and its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Engine;
struct ComponentType;

// Owns its components and its transform, and can be neither copied nor moved, so references to it
// stay good while it exists. Only the engine side can construct one, because the constructor is
// private and open to friends.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Defined in the .cpp file because Component is still an incomplete type here, and destroying
    // the component list needs the full one.
    ~GameObject();

    HandleId id() const { return _id; }
    Engine& engine() const { return _engine; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // The object's own flag; it can be true while activeInHierarchy is false, for example under an
    // inactive parent.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs OnEnable/OnDisable (and Awake the first time) on the components it affects.
    void SetActive(bool active);
    // True from the Destroy call on; the object still exists until the end of the frame.
    bool IsDestroying() const { return _destroying; }
    bool IsPersistent() const { return _persistent; }

    template <class T>
    T& AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Runs the full search, so code that needs the component next should call GetComponent once
    // and test the pointer.
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Engine;
    friend class LifeCycle;
    friend class Transform;
    friend class Component;
    GameObject(Engine& engine, std::string name);

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void OnParentChanged();

    Engine& _engine;
    // Null until the engine assigns it; handles to the object are made from this id.
    HandleId _id;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;        // destroyed itself or under an object that is
    bool _destroyRequested = false;  // Destroy was called on it
    bool _destroyTold = false;       // its components have heard OnDestroy; it goes whatever follows
    bool _persistent = false;
    std::uint64_t _sequence = 0;
    // Receives a reference to an object still under construction. Being declared before the
    // components, it is destroyed after them.
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine

#include "platform/engine/Component.h"

namespace engine {

// The template bodies sit below the include of Component.h because they need the complete
// Component type. T must be default-constructible, and its constructor is given no object.
template <class T>
T& GameObject::AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>(), ComponentType::Of<T>()));
}

// Returns the first match in list order, or null. The dynamic_cast also accepts classes derived
// from T, so asking for a base class finds any of its subclasses.
template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Depth first, starting with this object: a match in the first child's grandchildren wins over one
// on the second child itself. Unless inactive objects are included, an inactive object ends the
// search of its whole branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Same order and same skipping of inactive branches as GetComponentInChildren, but collects every
// match. Each level builds its own list and copies it into its parent's.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !_activeInHierarchy) return out;
    out = GetComponents<T>();
    for (Transform* child : _transform.children()) {
        auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Starts at this object, so its own component wins over an ancestor's. Active flags are not looked
// at.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine

namespace engine {
// Defined here rather than with Component because the body needs the complete GameObject.
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
}  // namespace engine
