// Turns the window's events into the engine's input state, as a phone would
// give it: the mouse or one finger is the pointer, the arrow keys and WASD
// are the joystick. The state is written only when an event changes it, so a
// recorded input file can drive a window run without being overwritten.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace engine::frontend {

// What an event asks of the run besides the input state.
// Minimising the window sends the application to the background, as leaving it does on a phone.
enum class WindowCommand { None, Quit, TogglePause, ToggleDebug, ToggleOverlay, ToBackground, ToForeground };

class InputTranslator {
public:
    // Before each frame's events. A press and its release that arrive
    // between two frames would cancel out before the game saw them, so the
    // release is held back until now, to the next frame.
    void BeginFrame();
    // `windowSize` is in the same pixels as the event coordinates.
    WindowCommand Handle(const SDL_Event& event, Vec2 windowSize);

    // Window pixel (origin top left) to the pointer's screen position (origin bottom left), at the pixel's
    // centre.
    static Vec2 ToScreen(Vec2 windowPixel, Vec2 windowSize);
    static std::optional<Key> KeyFor(SDL_Scancode scancode);

private:
    enum class Direction { Up, Down, Left, Right, Count };

    void HandleKey(SDL_Scancode scancode, bool down);
    void UpdateJoystick();
    void MovePointer(Vec2 windowPixel, Vec2 windowSize, bool down);

    std::array<int, static_cast<std::size_t>(Direction::Count)> _directionKeysHeld{};
    bool _pointerDown = false;
    bool _pressedThisFrame = false;
    std::optional<Vec2> _heldRelease;  // screen position
    std::optional<SDL_FingerID> _finger;
};

}  // namespace engine::frontend
