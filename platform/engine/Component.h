// The base of every behaviour attached to a scene object. The engine calls the
// hooks below; overrides of the per-frame hooks and of OnTriggerStay must be
// public so the engine can tell which classes have them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
class Component;
class Engine;
class GameObject;
class Transform;

// The hooks a class overrides, of those the engine calls often: the per-frame ones, and the trigger
// stay that every physics step calls for every contact.
enum HookBits : std::uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookTriggerStay = 8,
};

// Where a component is in its life; only LifeCycle::MoveTo changes it, and it fires the hooks.
enum class Stage : std::uint8_t {
    Created,     // not yet awoken (its object has not been active)
    Awake,       // awoken; not enabled, or disabled again
    Enabled,     // OnEnable ran and OnDisable has not yet
    Destroying,  // OnDestroy is running or has run
    Released,    // its handle reads empty
};

// What the engine knows of a component class: its name, execution order and frequent hooks.
struct ComponentType {
    std::string name;
    int executionOrder = 0;
    std::uint8_t hooks = 0;
    std::unique_ptr<Component> (*create)() = nullptr;

    template <class T>
    static const ComponentType& Of();
};

std::string ShortTypeName(const std::type_info& type);

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_object; }
    Engine& engine() const;
    Transform& transform() const;
    HandleId id() const { return _id; }
    std::uint64_t sequence() const { return _sequence; }
    const ComponentType& type() const { return *_type; }
    const std::string& TypeName() const { return _type->name; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from the Destroy call on; the component is released at the end of the frame.
    bool IsDestroying() const { return _destroying || _stage >= Stage::Destroying; }
    bool HasAwoken() const { return _stage != Stage::Created; }
    Stage stage() const { return _stage; }

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    // Also safe from inside one of this component's own routines: that one ends at its next wait,
    // or, called from a nested routine, as that returns, before the routines awaiting it go on.
    void StopAllRoutines();

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class LifeCycle;

    // What the frame's hook loops read comes first, beside the virtual table pointer, so that
    // a component that ticks costs the loop one cache line.
    Stage _stage = Stage::Created;
    bool _enabled = true;  // the wish; OnEnable runs when its object is active too
    bool _started = false;
    // On its way out: destroyed itself, or its object is. The stage moves at the end of the
    // frame; until then the component still ticks, and a move out of a dying hierarchy clears it.
    bool _destroying = false;
    HandleId _id;
    GameObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::uint64_t _sequence = 0;
};

template <class T>
concept HasExecutionOrder = requires {
    { T::ExecutionOrder } -> std::convertible_to<int>;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentType type = [] {
        ComponentType t;
        t.name = ShortTypeName(typeid(T));
        if constexpr (HasExecutionOrder<T>) t.executionOrder = T::ExecutionOrder;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) t.hooks |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t.hooks |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) t.hooks |= kHookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
            t.hooks |= kHookTriggerStay;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return t;
    }();
    return type;
}

}  // namespace engine
