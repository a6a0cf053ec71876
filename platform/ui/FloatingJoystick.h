// The on-screen joystick. A finger pressed anywhere in its zone (its object's
// rectangle, which catches the pointer through a raycast-target image on the
// same object, transparent if need be) places the joystick there; dragging up to `radius` pixels away
// tilts it, and releasing lets go. Without a finger on it, the input state's
// joystick vector (keys in the window, a recorded input file headless) drives
// it the same way: non-zero presses, zero releases.
//
// The direction has a length of at most 1 and is zero while untouched or
// hidden (its object inactive). A finger or vector held while the joystick is
// reset or hidden must let go before it presses again, and that letting go
// raises nothing. The joystick writes
// nothing into the game; the game reads Direction() and listens to onPress
// and onRelease.
#pragma once

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class FloatingJoystick final : public Component, public PointerHandler {
public:
    static void DeclareFields(Fields<FloatingJoystick>& f) {
        f("radius", &FloatingJoystick::_radius).Min(1).Unit("px");
    }

    Event<> onPress;
    Event<> onRelease;

    Vec2 Direction() const;
    bool IsPressed() const { return _touch != Touch::None; }
    // Takes the touch away without raising onRelease, zeroes the input and
    // puts the handle back at rest: whoever resets the joystick stops what its
    // release would have started.
    void Reset();

    // For drawing: where the joystick sits (the press point, or its zone's
    // centre at rest) and where its handle is.
    Vec2 BasePosition() const;
    Vec2 HandlePosition() const { return BasePosition() + Direction() * screenRadius(); }
    // In the canvas's pixels, and on screen.
    float radius() const { return _radius; }
    float screenRadius() const;
    // At least one pixel.
    void SetRadius(float radius) { _radius = std::max(radius, 1.0f); }

    void Update() override;
    // Hiding resets it: nothing is raised while objects are being hidden or torn down.
    void OnDisable() override { Reset(); }
    void OnPointerDown(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnPointerUp(Vec2 screenPoint) override;

private:
    enum class Touch { None, Finger, InputVector };

    void Press(Touch touch);
    // Returns whether there was a touch to end.
    bool EndTouch();
    // The player lets go: onRelease when there was a touch.
    void LetGo();

    float _radius = 150.0f;
    Touch _touch = Touch::None;
    Vec2 _pressPoint;
    Vec2 _direction;
    bool _vectorMustLetGo = false;
};

}  // namespace engine
