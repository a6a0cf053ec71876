/*
 * Works out world poses on demand by walking up the parent chain, so nothing needs refreshing when
 * an ancestor moves. The world setters go the other way and turn a world value into a local one
 * against the parent. Changes end in Touch, whose stamp ChangedSince compares.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

Vec3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

Vec3 Transform::lossyScale() const {
    return _parent ? Vec3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(Vec3 p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(Quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left: under a
    // parent turned 90 degrees about an axis, asking for 120 about it stores 30.
    _localRotation = (_parent ? _parent->rotation().Inverse() * q : q).Normalized();
    Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. An axis scaled to zero has
// no inverse and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 d = rotation().Inverse() * (world - position());
    auto safeDiv = [](float v, float by) { return by == 0.0f ? 0.0f : v / by; };
    return {safeDiv(d.x, s.x), safeDiv(d.y, s.y), safeDiv(d.z, s.z)};
}

void Transform::Translate(Vec3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 euler, Space space) {
    Quat r = Quat::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(_localRotation * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 d = worldPoint - position();
    if (d.SqrMagnitude() > 0.0f) SetRotation(Quat::LookRotation(d, up));
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? _children[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as its own child here, which also stops SetParent from making it its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    Vec3 p, s;
    Quat q;
    // Read before the relinking below, since these values depend on the old parent's chain.
    if (worldPositionStays) {
        p = position();
        q = rotation();
        s = lossyScale();
    }
    if (_parent) std::erase(_parent->_children, this);
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    Touch();
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(q);
        Vec3 ps = _parent ? _parent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3; a parent scale of
        // 0 keeps 6.
        auto safeDiv = [](float v, float by) { return by == 0.0f ? v : v / by; };
        _localScale = {safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)};
        Touch();
    }
    gameObject().OnParentChanged();
}

}  // namespace engine
