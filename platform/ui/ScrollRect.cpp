/*
 * Converts between where the content lies and a 0 to 1 scroll position by comparing screen
 * rectangles; the position itself is not stored.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace engine {

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* content = _content.Get();
    if (!content) return 1.0f;
    Rect view = ScreenRectOf(gameObject());
    Rect moving = content->ScreenRect();
    float range = moving.height - view.height;
    if (range <= 0.0f) return 1.0f;
    // With the viewport's bottom at 100, the content's at -200 and a range of 400, this is 300 /
    // 400 = 0.75.
    return (view.y - moving.y) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Rect view = ScreenRectOf(gameObject());
    Rect moving = content->ScreenRect();
    float range = moving.height - view.height;
    if (range <= 0.0f) return;
    float wantedBottom = view.y - Clamp01(position) * range;
    content->SetAnchoredPosition(content->anchoredPosition() + Vec2{0, wantedBottom - moving.y});
}

REGISTER_COMPONENT(ScrollRect);

}  // namespace engine
