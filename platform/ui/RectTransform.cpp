/*
 * Works out UI rectangles by climbing from an object to its nearest canvas or the root, then
 * placing each rectangle in its parent's on the way back. Layout runs in canvas pixels, and
 * ScreenRectOf scales only the final result. Nothing is cached, so a changed anchor or screen size
 * shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

const Canvas* CanvasAbove(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// In the canvas's pixels, of which the screen has `1 / scale` per screen pixel.
Rect LayoutRectOf(const GameObject& object, float scale) {
    const Rect screen{0, 0, static_cast<float>(Screen::width()) / scale,
                      static_cast<float>(Screen::height()) / scale};
    // A canvas ends the climb, so a nested one covers the whole screen and ignores its own
    // RectTransform.
    if (object.HasComponent<Canvas>()) return screen;
    const Transform* parent = object.transform().parent();
    const Rect parentRect = parent ? LayoutRectOf(parent->gameObject(), scale) : screen;
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->PlaceIn(parentRect);
    return parentRect;
}

Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

// The default values in a 1080 x 1920 parent put the pivot at (540, 960) and give a 100 x 100
// rectangle at (490, 910).
Rect RectTransform::PlaceIn(Rect parent) const {
    Vec2 anchorLow = parent.min() + Scale(_anchorMin, parent.size());
    Vec2 anchorSpan = Scale(_anchorMax - _anchorMin, parent.size());
    Vec2 size = anchorSpan + _sizeDelta;
    Vec2 pivotPoint = anchorLow + Scale(anchorSpan, _pivot) + _anchoredPosition;
    Vec2 low = pivotPoint - Scale(size, _pivot);
    return {low.x, low.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(gameObject());
}

float UiScaleOf(const GameObject& object) {
    const Canvas* canvas = CanvasAbove(object);
    return canvas ? canvas->scaleFactor() : 1.0f;
}

Rect ScreenRectOf(const GameObject& object) {
    const float scale = UiScaleOf(object);
    const Rect r = LayoutRectOf(object, scale);
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

REGISTER_COMPONENT(RectTransform);

}  // namespace engine
