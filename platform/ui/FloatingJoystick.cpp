/*
 * Turns either a finger or the input state's joystick vector into one press, direction and
 * release. _touch records which source owns the joystick: a finger takes it over from the vector,
 * and Update leaves it alone while a finger holds it.
 */
#include "platform/ui/FloatingJoystick.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

Vec2 ClampLength(Vec2 v) {
    float length = v.Magnitude();
    return length > 1.0f ? v / length : v;
}

}  // namespace

Vec2 FloatingJoystick::Direction() const {
    return isActiveAndEnabled() ? _direction : Vec2{};
}

float FloatingJoystick::screenRadius() const {
    return _radius * UiScaleOf(gameObject());
}

Vec2 FloatingJoystick::BasePosition() const {
    return _touch == Touch::Finger ? _pressPoint : ScreenRectOf(gameObject()).center();
}

void FloatingJoystick::Press(Touch touch) {
    bool wasPressed = IsPressed();
    _touch = touch;
    // A finger landing while the vector already holds the joystick changes the owner without a
    // second onPress.
    if (!wasPressed) onPress.Raise();
}

bool FloatingJoystick::EndTouch() {
    bool wasPressed = IsPressed();
    _touch = Touch::None;
    _direction = {};
    return wasPressed;
}

void FloatingJoystick::LetGo() {
    if (EndTouch()) onRelease.Raise();
}

void FloatingJoystick::Reset() {
    // A vector still held would press again on the next Update, so it is ignored until it has read
    // zero once. This test must come before EndTouch, which clears _touch.
    if (_touch == Touch::InputVector) _vectorMustLetGo = true;
    EndTouch();
}

void FloatingJoystick::Update() {
    if (_touch == Touch::Finger) return;
    Vec2 vector = Input::joystick();
    bool held = vector.SqrMagnitude() > 0.0f;
    if (_vectorMustLetGo) {
        _vectorMustLetGo = held;
        return;
    }
    if (held) {
        _direction = ClampLength(vector);
        Press(Touch::InputVector);
    } else if (_touch == Touch::InputVector) {
        LetGo();
    }
}

void FloatingJoystick::OnPointerDown(Vec2 screenPoint) {
    _pressPoint = screenPoint;
    _direction = {};
    Press(Touch::Finger);
}

void FloatingJoystick::OnDrag(Vec2 screenPoint) {
    if (_touch != Touch::Finger) return;
    // With a screen radius of 150, a drag of 60 pixels gives a length of 0.4.
    _direction = ClampLength((screenPoint - _pressPoint) / screenRadius());
}

void FloatingJoystick::OnPointerUp(Vec2) {
    if (_touch == Touch::Finger) LetGo();
}

REGISTER_COMPONENT(FloatingJoystick);

}  // namespace engine
