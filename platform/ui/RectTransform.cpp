#include "platform/ui/RectTransform.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

Rect ParentRectOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? ScreenRectOf(parent->gameObject()) : Screen::Bounds();
}

Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectTransform::ScreenRect() const {
    if (gameObject().HasComponent<Canvas>()) return Screen::Bounds();
    Rect parent = ParentRectOf(gameObject());
    Vec2 anchorLow = parent.min() + Scale(_anchorMin, parent.size());
    Vec2 anchorSpan = Scale(_anchorMax - _anchorMin, parent.size());
    Vec2 size = anchorSpan + _sizeDelta;
    Vec2 pivotPoint = anchorLow + Scale(anchorSpan, _pivot) + _anchoredPosition;
    Vec2 low = pivotPoint - Scale(size, _pivot);
    return {low.x, low.y, size.x, size.y};
}

Rect ScreenRectOf(const GameObject& object) {
    if (object.HasComponent<Canvas>()) return Screen::Bounds();
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect();
    return ParentRectOf(object);
}

REGISTER_COMPONENT(RectTransform);

}  // namespace engine
