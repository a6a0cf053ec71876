/*
 * Implements the helpers that the rest of the game calls on scene objects, transforms and vectors.
 * The transform versions do no arithmetic of their own: they read the current position, pass it
 * through the vector overload of the same name and write the result back. The vector functions
 * take their input by value and return a new one, so the caller's copy is untouched. The random
 * offsets build on RandomVector in the same way, adding its result to the input.
 */
#include "game/flow/ExtensionMethods.h"

#include <cmath>

namespace game::ExtensionMethods {

using engine::Transform;
using engine::Vec2;
using engine::Vec3;

void Activate(engine::GameObject* go) {
    if (go) go->SetActive(true);
}

void Deactivate(engine::GameObject* go) {
    if (go) go->SetActive(false);
}

// The cast goes sideways from the marker interface to Component, which works because the interface
// has a virtual destructor. A target that is no component has no destroy state to ask about, so it
// counts as alive. The object itself must still be in memory, since the cast reads it.
bool IsAlive(const IAliveCheckable* target) {
    if (!target) return false;
    if (auto* component = dynamic_cast<const engine::Component*>(target)) return !component->IsDestroying();
    return true;
}

// The inner SetX is the Vec3 overload. The result is read back from the transform after the write.
Vec3 SetX(Transform& t, float x) {
    t.SetPosition(SetX(t.position(), x));
    return t.position();
}
Vec3 SetY(Transform& t, float y) {
    t.SetPosition(SetY(t.position(), y));
    return t.position();
}
Vec3 SetZ(Transform& t, float z) {
    t.SetPosition(SetZ(t.position(), z));
    return t.position();
}
void AddX(Transform& t, float x) { t.SetPosition(AddX(t.position(), x)); }
void AddY(Transform& t, float y) { t.SetPosition(AddY(t.position(), y)); }
void AddZ(Transform& t, float z) { t.SetPosition(AddZ(t.position(), z)); }
void SetLocalX(Transform& t, float x) { t.SetLocalPosition(SetX(t.localPosition(), x)); }
void SetLocalY(Transform& t, float y) { t.SetLocalPosition(SetY(t.localPosition(), y)); }
void SetLocalZ(Transform& t, float z) { t.SetLocalPosition(SetZ(t.localPosition(), z)); }

void LookAtY(Transform& t, Vec3 point) {
    Vec3 p = t.position();
    Vec3 flat{point.x - p.x, 0.0f, point.z - p.z};
    // From (2, 0, 3) a point at (2, 9, 3) gives flat (0, 0, 0), which holds no direction to look
    // along.
    if (flat.Normalized() == Vec3::Zero()) return;
    t.SetRotation(engine::Quat::LookRotation(flat, Vec3::Up()));
}

// Position is reset in world space, rotation and scale relative to the parent.
void ResetTransformation(Transform& t) {
    t.SetPosition(Vec3::Zero());
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalScale(Vec3::One());
}

void DestroyChildren(Transform& t) {
    // The list is a copy, so destroying a child cannot disturb the iteration. Children go last to
    // first.
    auto children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->gameObject().engine().Destroy((*it)->gameObject());
}

std::vector<Transform*> GetTopLevelChildren(const Transform& parent) { return parent.children(); }

Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
Vec3 AddX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
Vec3 AddY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
Vec3 AddZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
Vec2 AddX(Vec2 v, float x) { return {v.x + x, v.y}; }
Vec2 AddY(Vec2 v, float y) { return {v.x, v.y + y}; }

Vec3 RandomVector(Vec3 v, Vec3 random) { return RandomVector(v, random.x, random.y, random.z); }

Vec3 RandomVector(Vec3, float x, float y, float z) {
    using engine::Random;
    return {Random::Range(-x, x), Random::Range(-y, y), Random::Range(-z, z)};
}

Vec3 RandomVector(Vec3, Vec3 minRandom, Vec3 maxRandom) {
    using engine::Random;
    return {Random::Range(minRandom.x, maxRandom.x), Random::Range(minRandom.y, maxRandom.y),
            Random::Range(minRandom.z, maxRandom.z)};
}

// The input is the centre of the range: v.x 10 with random.x 2 lands between 8 and 12.
Vec3 AddRandomVector(Vec3 v, Vec3 random) { return v + RandomVector(v, random); }
Vec3 AddRandomVector(Vec3 v, float x, float y, float z) { return v + RandomVector(v, x, y, z); }

// Standard 2D rotation about the origin: (1, 0) by 90 degrees has cosine 0 and sine 1 and gives
// (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * engine::kDeg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Only the direction survives: (3, 0, 4) has length 5, so magnitude 10 gives (6, 0, 8).
void NormalizeVelocity(engine::Rigidbody& rb, float magnitude) { rb.SetVelocity(rb.velocity().Normalized() * magnitude); }

}  // namespace game::ExtensionMethods
