// Named operations of component classes that content may call, such as what a
// button does when clicked. A class offers an operation in its .cpp:
//   REGISTER_ACTION(Game, DebugFinishBad);
// and a scene names it beside the object that carries the component:
//   {"target": 12, "component": "Game", "action": "DebugFinishBad"}
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace engine {

class ComponentActions {
public:
    using Action = std::function<void(Component&)>;

    template <class T>
    static bool Add(std::string_view action, void (T::*method)()) {
        Add(ComponentType::Of<T>().name, std::string(action),
            [method](Component& c) { (static_cast<T&>(c).*method)(); });
        return true;
    }
    static void Add(const std::string& type, const std::string& action, Action call);
    static const Action* Find(std::string_view type, std::string_view action);
};

// One call of a named operation on a component of an object of the same file.
// Reading it checks that the object carries the component and the operation exists.
struct ActionCall {
    Handle<GameObject> target;
    std::string component;
    std::string action;

    // Logs, and calls nothing, when the object or its component is gone.
    void Invoke() const;
};

template <>
struct FieldReader<ActionCall> {
    static void Read(const Json& j, ActionCall& out, const ReadContext& ctx);
};

#define REGISTER_ACTION(T, method)                                                        \
    [[maybe_unused]] static const bool ENGINE_CONCAT(registered_action_, __LINE__) = \
        ::engine::ComponentActions::Add<T>(#method, &T::method)

}  // namespace engine
