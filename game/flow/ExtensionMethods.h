// The game's small helpers on scene objects, transforms, vectors and lists.
// Activate and Deactivate are the null-safe show and hide used all over the game.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Marks a type whose instances can be asked whether they are still alive.
class IAliveCheckable {
public:
    virtual ~IAliveCheckable() = default;
};

namespace ExtensionMethods {

inline engine::GameObject* ObjectOf(engine::GameObject* go) { return go; }
inline engine::GameObject* ObjectOf(const engine::Component* c) { return c ? &c->gameObject() : nullptr; }
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
    return ObjectOf(handle.Get());
}

// A missing object (none, or already destroyed) is ignored.
void Activate(engine::GameObject* go);
void Deactivate(engine::GameObject* go);
// The same for the object of a component or of a handle.
template <class T>
void Activate(const T& target) {
    Activate(ObjectOf(target));
}
template <class T>
void Deactivate(const T& target) {
    Deactivate(ObjectOf(target));
}

template <class T>
bool HasComponent(const engine::GameObject& go) {
    return go.HasComponent<T>();
}

// False for none; for a component, whether it has not been destroyed; true otherwise.
bool IsAlive(const IAliveCheckable* target);

// Transforms: world position unless "Local". The setters return the new position.
engine::Vec3 SetX(engine::Transform& t, float x);
engine::Vec3 SetY(engine::Transform& t, float y);
engine::Vec3 SetZ(engine::Transform& t, float z);
void AddX(engine::Transform& t, float x);
void AddY(engine::Transform& t, float y);
void AddZ(engine::Transform& t, float z);
void SetLocalX(engine::Transform& t, float x);
void SetLocalY(engine::Transform& t, float y);
void SetLocalZ(engine::Transform& t, float z);
// Turns about the vertical only; a point straight above or below leaves the rotation as it is.
void LookAtY(engine::Transform& t, engine::Vec3 point);
void ResetTransformation(engine::Transform& t);
void DestroyChildren(engine::Transform& t);
std::vector<engine::Transform*> GetTopLevelChildren(const engine::Transform& parent);

// Vectors: each returns a new value.
engine::Vec3 SetX(engine::Vec3 v, float x);
engine::Vec3 SetY(engine::Vec3 v, float y);
engine::Vec3 SetZ(engine::Vec3 v, float z);
engine::Vec2 SetX(engine::Vec2 v, float x);
engine::Vec2 SetY(engine::Vec2 v, float y);
engine::Vec3 AddX(engine::Vec3 v, float x);
engine::Vec3 AddY(engine::Vec3 v, float y);
engine::Vec3 AddZ(engine::Vec3 v, float z);
engine::Vec2 AddX(engine::Vec2 v, float x);
engine::Vec2 AddY(engine::Vec2 v, float y);
// Each component uniform in [-r, r] of its axis; the input vector is not used.
engine::Vec3 RandomVector(engine::Vec3 v, engine::Vec3 random);
engine::Vec3 RandomVector(engine::Vec3 v, float x, float y, float z);
// Each component uniform in [min, max] of its axis; the input vector is not used.
engine::Vec3 RandomVector(engine::Vec3 v, engine::Vec3 minRandom, engine::Vec3 maxRandom);
engine::Vec3 AddRandomVector(engine::Vec3 v, engine::Vec3 random);
engine::Vec3 AddRandomVector(engine::Vec3 v, float x, float y, float z);
// Counter-clockwise for positive degrees.
engine::Vec2 Rotate(engine::Vec2 v, float degrees);

// Bodies: the velocity scaled to `magnitude` (a standing body stays standing).
void NormalizeVelocity(engine::Rigidbody& rb, float magnitude);

// Lists. An empty list is logged and gives nothing rather than failing the caller.
template <class T>
const T* RandomItem(std::span<const T> list) {
    if (list.empty()) {
        engine::Log::Error("RandomItem: the list is empty");
        return nullptr;
    }
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
template <class T>
const T* RandomItem(const std::vector<T>& list) {
    return RandomItem(std::span<const T>(list));
}

template <class T>
std::optional<T> RemoveRandom(std::vector<T>& list) {
    if (list.empty()) {
        engine::Log::Error("RemoveRandom: the list is empty");
        return std::nullopt;
    }
    auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i) {
        auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
        std::swap(list[j], list[i - 1]);
    }
}

// Counting maps. Increment expects the key; a missing one is logged and not added.
template <class K, class Compare>
void Increment(std::map<K, int, Compare>& counts, const K& key) {
    auto it = counts.find(key);
    if (it == counts.end()) {
        engine::Log::Error("Increment: the key is missing");
        return;
    }
    ++it->second;
}
template <class K, class Compare>
void IncrementOrAdd(std::map<K, int, Compare>& counts, const K& key) {
    ++counts[key];
}

}  // namespace ExtensionMethods
}  // namespace game
