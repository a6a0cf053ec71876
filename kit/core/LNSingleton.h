// A scene-object singleton: keeps the first live instance, destroys extras and
// creates one when none exists.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace Lumeno::Core {

namespace detail {
// The namespace-qualified name of a type, as the created object is named.
std::string FullTypeName(const std::type_info& type);
void ReportSingletonCreated(const std::string& typeName);
}  // namespace detail

template <class T>
class LNSingleton : public engine::Component {
public:
    static T& Instance();
    // The live instance, or null when there is none (or no engine runs); never creates one.
    static T* Existing();

private:
    // A weak id: it reads as unset once the instance is gone (or belongs to an engine that has ended).
    static inline engine::HandleId _instance;
    // Recursive: creating the instance wakes it, and its creation step may ask for it again.
    static inline std::recursive_mutex _lock;
};

template <class T>
T& LNSingleton<T>::Instance() {
    std::lock_guard lock(_lock);
    if (auto* live = dynamic_cast<T*>(engine::detail::LookupComponent(_instance));
        live && !live->IsDestroying())
        return *live;
    engine::Engine& world = engine::Engine::Current();
    T* first = nullptr;
    for (T* candidate : world.FindObjectsOfType<T>()) {
        if (candidate->IsDestroying()) continue;
        if (!first) {
            first = candidate;
        } else {
            world.Destroy(*candidate);
        }
    }
    if (first) {
        _instance = first->id();
        world.DontDestroyOnLoad(first->gameObject());
        return *first;
    }
    const std::string name = detail::FullTypeName(typeid(T));
    detail::ReportSingletonCreated(name);
    T& created = world.CreateObject(name).template AddComponent<T>();
    _instance = created.id();
    return created;
}

template <class T>
T* LNSingleton<T>::Existing() {
    std::lock_guard lock(_lock);
    if (auto* live = dynamic_cast<T*>(engine::detail::LookupComponent(_instance));
        live && !live->IsDestroying())
        return live;
    engine::Engine* world = engine::Engine::TryCurrent();
    if (!world) return nullptr;
    for (T* candidate : world->FindObjectsOfType<T>(true))
        if (!candidate->IsDestroying()) return candidate;
    return nullptr;
}

}  // namespace Lumeno::Core
