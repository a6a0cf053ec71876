// A scene-object singleton: keeps the first live instance, destroys extras and
// creates one when none exists.
#pragma once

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
    // Reads empty once the instance is gone or its engine has ended. Creating the
    // instance wakes it, and its Awake may ask for it again: it then finds itself.
    static inline engine::Handle<T> s_instance;
};

template <class T>
T& LNSingleton<T>::Instance() {
    if (T* live = s_instance.Get(); live && !live->IsDestroying()) return *live;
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
        s_instance = first;
        world.DontDestroyOnLoad(first->gameObject());
        return *first;
    }
    const std::string name = detail::FullTypeName(typeid(T));
    detail::ReportSingletonCreated(name);
    T& created = world.CreateObject(name).template AddComponent<T>();
    s_instance = created;
    return created;
}

template <class T>
T* LNSingleton<T>::Existing() {
    if (T* live = s_instance.Get(); live && !live->IsDestroying()) return live;
    engine::Engine* world = engine::Engine::TryCurrent();
    if (!world) return nullptr;
    for (T* candidate : world->FindObjectsOfType<T>(true))
        if (!candidate->IsDestroying()) return candidate;
    return nullptr;
}

}  // namespace Lumeno::Core
