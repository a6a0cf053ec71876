// An object's place in the hierarchy: local pose relative to its parent.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner), _changed(++s_changes) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        Touch();
    }
    void SetLocalRotation(Quat q) {
        _localRotation = q.Normalized();
        Touch();
    }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        Touch();
    }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 euler, Space space = Space::Self);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());

    Transform* parent() const { return _parent; }
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const;
    Transform* Find(std::string_view childName) const;  // direct children only
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;
    // Keeps the world pose unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    // Every change of a local pose or a parent, anywhere, takes the next number of one count,
    // so that a system can tell cheaply whether a world pose may have moved since it looked.
    static std::uint64_t LatestChange() { return s_changes; }
    // Whether this transform or one above it changed after `change`.
    bool ChangedSince(std::uint64_t change) const {
        for (const Transform* t = this; t; t = t->_parent)
            if (t->_changed > change) return true;
        return false;
    }

private:
    friend class Engine;
    friend class LifeCycle;

    void Touch() { _changed = ++s_changes; }

    static inline std::uint64_t s_changes = 0;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
    std::uint64_t _changed;
};

}  // namespace engine
