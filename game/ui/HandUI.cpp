/*
 * Moves a hand image after the pointer and swaps its sprite on press and release. Awake caches the
 * image, OnEnable jumps straight to the target, and Update then covers a share of the remaining
 * gap each frame. Both go through MoveTo, which turns a wanted screen point into a shift of the
 * anchored position.
 */
#include "game/ui/HandUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

void HandUI::Awake() {
    _image = GetComponent<engine::Image>();
    if (engine::Image* image = _image.Get()) {
        image->SetSprite(openedHand);
    } else {
        engine::Log::Error("HandUI on " + gameObject().name() + ": the object has no Image to draw the hand");
    }
}

void HandUI::OnEnable() {
    MoveTo(Target());
}

void HandUI::Update() {
    engine::Image* image = _image.Get();
    // Only the image is switched, not the object, so Update keeps running and can see the next key
    // press.
    if (image && engine::Input::GetKeyDown(engine::Key::LeftAlt)) image->SetEnabled(!image->enabled());

    const engine::Vec2 from = ScreenPosition();
    // At a speed of 10 and a 0.02 s frame the step is 0.2 of the gap; the clamp keeps a long frame
    // from overshooting the target.
    const float step = engine::Clamp01(_speed * engine::Time::deltaTime());
    MoveTo(from + (Target() - from) * step);

    if (!image) return;
    if (engine::Input::GetPointerDown()) image->SetSprite(closedHand);
    if (engine::Input::GetPointerUp()) image->SetSprite(openedHand);
}

engine::Vec2 HandUI::Target() const {
    return engine::Input::pointerPosition() + engine::Vec2{offSet.x, offSet.y};
}

engine::Vec2 HandUI::ScreenPosition() const {
    const engine::Rect rect = engine::ScreenRectOf(gameObject());
    const auto* layout = GetComponent<engine::RectTransform>();
    const engine::Vec2 pivot = layout ? layout->pivot() : engine::Vec2{0.5f, 0.5f};
    return {rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
}

// The rectangle is laid out in its canvas's pixels, so a move on screen is scaled back to them.
void HandUI::MoveTo(engine::Vec2 screenPoint) {
    auto* layout = GetComponent<engine::RectTransform>();
    if (!layout) return;
    const engine::Vec2 move = (screenPoint - ScreenPosition()) / engine::UiScaleOf(gameObject());
    layout->SetAnchoredPosition(layout->anchoredPosition() + move);
}

REGISTER_COMPONENT(HandUI);

}  // namespace game
