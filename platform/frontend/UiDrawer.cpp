/*
 * Paints the elements that CollectUiElements returns, in the order it returns them. Draw flips
 * each element's screen rectangle into window coordinates, then hands its enabled components to a
 * helper chosen by their type. The joystick is placed from its own base and handle positions
 * instead of that rectangle, which is why it needs the screen height. Nothing is kept from one
 * call to the next.
 */
#include "platform/frontend/UiDrawer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiElements.h"

namespace engine::frontend {

namespace {

constexpr Color kToggleFrame{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kToggleMark{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kJoystickBase{1, 1, 1, 0.18f};
constexpr Color kJoystickHandle{1, 1, 1, 0.45f};
constexpr Color kFieldText{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color kSafeArea{0.2f, 1.0f, 0.4f, 1.0f};
constexpr float kFieldFontShare = 0.6f;  // of the field's height

// `rect` is a copy, so narrowing it leaves the rectangle whole for the element's other components.
// An image 200 wide with a fill of 0.25 paints its left 50.
void DrawImage(const Image& image, PixelRect rect, Painter& painter) {
    // Filled from the left, as a progress bar.
    rect.width *= image.fillAmount();
    if (image.color().a > 0.0f && rect.width > 0.0f) painter.FillRect(rect, image.color());
}

void DrawText(const Text& text, PixelRect rect, Painter& painter) {
    painter.Text(text.Parsed().visible, {rect.x, rect.y}, text.ScreenFontSize(), text.color(), rect.width);
}

// A tick box at the toggle's left, as wide as the toggle is high.
void DrawToggle(const Toggle& toggle, PixelRect rect, Painter& painter) {
    float side = std::min(rect.width, rect.height);
    // The smaller side sets the box, centred vertically: a toggle 20 wide and 100 high gets a 20
    // by 20 box, 40 below its top.
    PixelRect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
    painter.OutlineRect(box, kToggleFrame);
    if (toggle.isOn()) {
        // A side of 20 gives an inset of 4 and so a mark of 12, which leaves the frame visible
        // around it.
        float inset = side * 0.2f;
        painter.FillRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset}, kToggleMark);
    }
}

void DrawField(const InputField& field, PixelRect rect, Painter& painter) {
    // The height the font leaves over is split above and below the text: a field 50 high has a
    // font of 30, starting 10 down.
    painter.Text(field.text(), {rect.x + 4, rect.y + rect.height * (1 - kFieldFontShare) * 0.5f},
                 rect.height * kFieldFontShare, kFieldText);
}

// As on a phone, the joystick shows under the finger (the held pointer); keys
// and recorded input tilt it unseen.
void DrawJoystick(const FloatingJoystick& joystick, float screenHeight, Painter& painter) {
    if (!joystick.IsPressed() || !Input::GetPointer()) return;
    painter.FillCircle(UiDrawer::ToWindow(joystick.BasePosition(), screenHeight), joystick.screenRadius(),
                       kJoystickBase);
    painter.FillCircle(UiDrawer::ToWindow(joystick.HandlePosition(), screenHeight),
                       joystick.screenRadius() * 0.4f, kJoystickHandle);
}

}  // namespace

PixelRect UiDrawer::ToWindow(Rect r, float screenHeight) {
    // A window rectangle starts at its top edge, so the height goes into the flip too. On a screen
    // 100 high, a rectangle at y 10 with height 20 lands at y 70.
    return {r.x, screenHeight - (r.y + r.height), r.width, r.height};
}

Vec2 UiDrawer::ToWindow(Vec2 p, float screenHeight) {
    return {p.x, screenHeight - p.y};
}

void UiDrawer::Draw(const Engine& engine, Painter& painter, bool outlineSafeArea) {
    const float screenHeight = static_cast<float>(Screen::height());
    for (const UiElement& element : CollectUiElements(engine)) {
        const PixelRect rect = ToWindow(element.screenRect, screenHeight);
        for (const auto& component : element.object->components()) {
            if (!component->enabled()) continue;
            Component* c = component.get();
            // The first matching type draws the component, and a component of none of these types
            // is passed over.
            if (auto* image = dynamic_cast<const Image*>(c))
                DrawImage(*image, rect, painter);
            else if (auto* text = dynamic_cast<const Text*>(c))
                DrawText(*text, rect, painter);
            else if (auto* toggle = dynamic_cast<const Toggle*>(c))
                DrawToggle(*toggle, rect, painter);
            else if (auto* field = dynamic_cast<const InputField*>(c))
                DrawField(*field, rect, painter);
            else if (auto* joystick = dynamic_cast<const FloatingJoystick*>(c))
                DrawJoystick(*joystick, screenHeight, painter);
        }
    }
    // Comes after the elements so that the outline lies over them.
    if (outlineSafeArea) painter.OutlineRect(ToWindow(Screen::safeArea(), screenHeight), kSafeArea);
}

}  // namespace engine::frontend
