// The layout rectangle of a UI object, placed relative to its parent's
// rectangle: anchors in fractions of the parent, a pivot in fractions of
// itself, an offset of the pivot from the anchors and a size beyond the
// anchors' span, all in the canvas's pixels (see Canvas). The object's
// transform (rotation, scale) is not applied.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    static void DeclareFields(Fields<RectTransform>& f) {
        f("anchorMin", &RectTransform::_anchorMin);
        f("anchorMax", &RectTransform::_anchorMax);
        f("pivot", &RectTransform::_pivot);
        f("anchoredPosition", &RectTransform::_anchoredPosition).Unit("px");
        f("sizeDelta", &RectTransform::_sizeDelta).Unit("px");
    }

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Anchors anchors) {
        _anchorMin = anchors.min;
        _anchorMax = anchors.max;
    }
    void SetPivot(Vec2 v) { _pivot = v; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }

    // Worked out from the parents up to the canvas, which covers the whole screen.
    Rect ScreenRect() const;
    // Where the rectangle lies within `parent` (in the same pixels).
    Rect PlaceIn(Rect parent) const;

private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
};

// The screen rectangle of any UI object: the whole screen for a canvas, its
// rectangle when it has one, else its parent's (the screen at the root).
Rect ScreenRectOf(const GameObject& object);

// Screen pixels per authored pixel for a UI object: its canvas's scale factor (1 outside a canvas).
float UiScaleOf(const GameObject& object);

}  // namespace engine
