/*
 * Feeds SDL events into the engine's static Input and hands window commands back to the caller.
 * Handle sorts events by type: keys go through HandleKey to the key state and, for direction keys,
 * to the joystick, while mouse and finger events go through MovePointer, which converts the
 * coordinates. BeginFrame has to run before each frame's events, because it delivers a release
 * that MovePointer held back. Mouse and touch share one pointer state.
 */
#include "platform/frontend/InputTranslator.h"

#include <utility>

namespace engine::frontend {

namespace {

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_F1, Key::F1},        {SDL_SCANCODE_F2, Key::F2},
};

}  // namespace

// In a window 800 high, pixel (0, 0) becomes (0.5, 799.5), and the bottom row, 799, becomes y 0.5.
Vec2 InputTranslator::ToScreen(Vec2 windowPixel, Vec2 windowSize) {
    return {windowPixel.x + 0.5f, windowSize.y - windowPixel.y - 0.5f};
}

std::optional<Key> InputTranslator::KeyFor(SDL_Scancode scancode) {
    for (auto [code, key] : kKeys)
        if (code == scancode) return key;
    return std::nullopt;
}

WindowCommand InputTranslator::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowCommand::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowCommand::ToBackground;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return WindowCommand::ToForeground;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends further key-downs without matching releases, which would push the
            // held counts in HandleKey too high.
            if (event.key.repeat) return WindowCommand::None;
            bool down = event.type == SDL_KEYDOWN;
            HandleKey(event.key.keysym.scancode, down);
            // Commands are given on the press alone; Escape, F1 and F2 have by now reached Input
            // as keys too.
            if (!down) return WindowCommand::None;
            switch (event.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                    return WindowCommand::TogglePause;
                case SDL_SCANCODE_F1:
                    return WindowCommand::ToggleDebug;
                case SDL_SCANCODE_F2:
                    return WindowCommand::ToggleOverlay;
                default:
                    return WindowCommand::None;
            }
        }
        // SDL also reports a touch as a mouse event; the finger events below handle it.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer({float(event.button.x), float(event.button.y)}, windowSize,
                        event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // A move keeps the current button state, so it serves both dragging and hovering.
            MovePointer({float(event.motion.x), float(event.motion.y)}, windowSize, _pointerDown);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (event.type == SDL_FINGERDOWN && !_finger) _finger = f.fingerId;
            if (_finger != f.fingerId) break;  // the first finger down is the pointer; others are ignored
            bool down = event.type != SDL_FINGERUP;
            // Another finger still resting on the screen is not taken over; only a new touch
            // becomes the pointer.
            if (!down) _finger.reset();
            // Finger coordinates are fractions of the window, so 0.5 across 450 pixels is 225.
            MovePointer({f.x * windowSize.x, f.y * windowSize.y}, windowSize, down);
            break;
        }
        default:
            break;
    }
    return WindowCommand::None;
}

void InputTranslator::HandleKey(SDL_Scancode scancode, bool down) {
    auto key = KeyFor(scancode);
    if (!key) return;
    Input::SetKey(*key, down);
    std::optional<Direction> direction;
    switch (*key) {
        case Key::W:
        case Key::Up:
            direction = Direction::Up;
            break;
        case Key::S:
        case Key::Down:
            direction = Direction::Down;
            break;
        case Key::A:
        case Key::Left:
            direction = Direction::Left;
            break;
        case Key::D:
        case Key::Right:
            direction = Direction::Right;
            break;
        default:
            return;
    }
    // Counted, so holding W and Up and letting go of one keeps the direction.
    int& held = _directionKeysHeld[static_cast<std::size_t>(*direction)];
    // Floored at 0, so a release with no counted press cannot leave a negative count that swallows
    // the next press.
    held = down ? held + 1 : std::max(0, held - 1);
    UpdateJoystick();
}

void InputTranslator::UpdateJoystick() {
    auto held = [&](Direction d) {
        return _directionKeysHeld[static_cast<std::size_t>(d)] > 0 ? 1.0f : 0.0f;
    };
    // Opposite keys cancel, and a diagonal is shortened to length 1: Up with Right gives about
    // (0.71, 0.71).
    Vec2 v{held(Direction::Right) - held(Direction::Left), held(Direction::Up) - held(Direction::Down)};
    Input::SetJoystick(v.Normalized());
}

void InputTranslator::BeginFrame() {
    _pressedThisFrame = false;
    // Written before the new events, so the game has had a whole frame with the pointer down.
    if (_heldRelease) Input::SetPointer(*_heldRelease, false);
    _heldRelease.reset();
}

void InputTranslator::MovePointer(Vec2 windowPixel, Vec2 windowSize, bool down) {
    Vec2 at = ToScreen(windowPixel, windowSize);
    if (down) _heldRelease.reset();  // a second tap in the same frame joins the first
    // Only a change from up to down counts as a press; moves during a drag do not.
    if (down && !_pointerDown) _pressedThisFrame = true;
    _pointerDown = down;
    if (!down && _pressedThisFrame) {
        // Later moves in the same frame land here too, so the release is delivered at the last
        // position.
        _heldRelease = at;
        return;
    }
    Input::SetPointer(at, down);
}

}  // namespace engine::frontend
