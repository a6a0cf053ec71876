// The input state of the current frame: a joystick vector, the pointer and keys.
// The front end or a recorded input file writes it; components read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

enum class Key : std::uint8_t {
    None, W, A, S, D, Up, Down, Left, Right, Space, Escape, Enter, LeftAlt, Tab, F1, F2, Count
};

// "W", "Up", "LeftAlt"...; Key::None for an unknown name.
Key KeyFromName(std::string_view name);

class Input {
public:
    // Joystick direction in [-1, 1]^2 (zero when untouched).
    static Vec2 joystick();
    static void SetJoystick(Vec2 direction);

    // Pointer in screen pixels, origin at the bottom left.
    static Vec2 pointerPosition();
    static bool GetPointer();        // held
    static bool GetPointerDown();    // went down this frame
    static bool GetPointerUp();      // went up this frame
    static void SetPointer(Vec2 position, bool down);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static void SetKey(Key key, bool down);

    // Turns this frame's changes into edges; the engine calls it once per frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
