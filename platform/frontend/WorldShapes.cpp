#include "platform/frontend/WorldShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace engine::frontend {

namespace {

// In its kind's colour or its own, tinted by the material's colour when it has one (fades and flashes animate
// it), and as transparent as its fade value says.
Color ShownColor(const Renderer& renderer, ObjectKind kind) {
    Color c = KindColor(kind, renderer.color());
    const Material* material = renderer.shownMaterial();
    if (!material) return c;
    if (material->HasProperty("_Color")) {
        Color m = material->GetColor("_Color");
        c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
    }
    if (material->HasProperty(Material::kFadeProperty))
        c.a *= Clamp01(material->GetFloat(Material::kFadeProperty) / Material::kFadeVisible);
    return c;
}

// The collider that gives a renderer its volume: the first solid one, else the first trigger.
// Switched off (a door that was opened, a key that was taken) it still tells the object's size.
const Collider* VolumeOf(const GameObject& object) {
    const Collider* trigger = nullptr;
    for (const Collider* c : object.GetComponents<Collider>()) {
        if (!c->isTrigger()) return c;
        if (!trigger) trigger = c;
    }
    return trigger;
}

// The unit primitives a shape hint stands for, at the object's scale.
ColliderShape HintedShape(RenderShape hint, Vec3 scale) {
    switch (hint) {
        case RenderShape::Sphere:
            return ColliderShape::Sphere(0.5f, scale);
        case RenderShape::Capsule:
            return ColliderShape::Capsule(0.5f, 2.0f, CapsuleDirection::Y, scale);
        default:
            return ColliderShape::Box(Vec3::One(), scale);
    }
}

WorldShape Make(const ColliderShape& shape, const Pose& pose, Color color, const Transform& transform) {
    WorldShape s{shape, pose, color, shape.BoundsAt(pose).max().y, false, transform.forward()};
    if (shape.kind == ShapeKind::Capsule) {
        Vec3 axis = pose.rotation * AxisVector(shape.direction);
        s.upright = std::fabs(axis.y) > 0.9f;
    }
    return s;
}

}  // namespace

std::vector<WorldShape> CollectWorldShapes(const Engine& engine) {
    std::vector<WorldShape> shapes;
    for (const Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        const Transform& t = r->transform();
        const ObjectKind kind = KindOf(r->gameObject());
        if (const Collider* volume = VolumeOf(r->gameObject())) {
            shapes.push_back(Make(volume->shape(), volume->worldPose(), ShownColor(*r, kind), t));
        } else {
            shapes.push_back(Make(HintedShape(r->shape(), t.lossyScale()), {t.position(), t.rotation()},
                                  ShownColor(*r, kind), t));
        }
        shapes.back().kind = kind;
        shapes.back().lamp = r->gameObject().tag() == kLampTag;
    }
    for (const Collider* c : engine.FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || c->gameObject().HasComponent<Renderer>()) continue;
        Color color = c->navigation() == NavigationRole::Walkable ? kGroundColor : kWallColor;
        shapes.push_back(Make(c->shape(), c->worldPose(), color, c->transform()));
    }
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const WorldShape& a, const WorldShape& b) { return a.top < b.top; });
    return shapes;
}

GroundBounds GroundAreaOf(const WorldShape& s) {
    Bounds b = s.shape.BoundsAt(s.pose);
    GroundBounds area = GroundBounds::None();
    area.Add({b.min().x, b.min().z});
    area.Add({b.max().x, b.max().z});
    return area;
}

std::vector<WorldLabel> CollectClipLabels(const Engine& engine) {
    std::vector<WorldLabel> labels;
    for (const ClipPlayer* player : engine.FindObjectsOfType<ClipPlayer>()) {
        if (const ClipAsset* clip = player->currentClip())
            labels.push_back({player->transform().position(), clip->name()});
    }
    for (const Animator* animator : engine.FindObjectsOfType<Animator>()) {
        if (!animator->currentState().empty())
            labels.push_back({animator->transform().position(), animator->currentState()});
    }
    return labels;
}

}  // namespace engine::frontend
