// Weak references to objects and components: an index, a generation and the
// serial of the engine that made them; they read empty once the target is
// destroyed, and in any other engine.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live target
    std::uint32_t world = 0;       // the serial of the engine the target lives in
    constexpr bool operator==(const HandleId&) const = default;
    constexpr bool IsNull() const { return generation == 0; }
};

namespace detail {
GameObject* LookupObject(HandleId id);
Component* LookupComponent(HandleId id);
HandleId IdOf(const GameObject& object);
HandleId IdOf(const Component& component);
}  // namespace detail

template <class T>
class Handle {
public:
    constexpr Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : _id(target ? detail::IdOf(*target) : HandleId{}) {}
    Handle(const T& target) : _id(detail::IdOf(target)) {}
    template <class U>
        requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        if (_id.IsNull()) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return detail::LookupObject(_id);
        } else {
            return static_cast<T*>(detail::LookupComponent(_id));
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return _id == other._id; }
    HandleId Id() const { return _id; }
    void Reset() { _id = {}; }

private:
    HandleId _id;
};

}  // namespace engine
