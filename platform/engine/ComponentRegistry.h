// Maps the component type names that scene files use to their classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

struct RegisteredComponent {
    const ComponentType* type = nullptr;
    const std::vector<FieldInfo>* fields = nullptr;
};

class ComponentRegistry {
public:
    template <class T>
    static bool Add() {
        const ComponentType& type = ComponentType::Of<T>();
        static_assert(std::is_default_constructible_v<T>, "registered components need a default constructor");
        Add(type.name, {&type, &FieldsOf<T>()});
        return true;
    }
    static void Add(const std::string& name, RegisteredComponent entry);
    static const RegisteredComponent* Find(std::string_view name);
    static std::vector<std::string> Names();
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Makes a component class available to scene files under its class name.
#define REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool ENGINE_CONCAT(registered_component_, __LINE__) = ::engine::ComponentRegistry::Add<T>()

}  // namespace engine
