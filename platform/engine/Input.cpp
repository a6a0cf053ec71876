/*
 * Keeps one input state for the whole process and answers polls about it. Key and pointer-button
 * changes wait in "next" values until BeginFrame makes them current, so held, pressed and released
 * answers stay the same throughout a frame. Joystick and pointer position change at once.
 */
#include "platform/engine/Input.h"

#include <array>
#include <utility>

#include "platform/engine/Math.h"

namespace engine {

namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct InputState {
    Vec2 joystick;
    Vec2 pointer;
    bool pointerHeld = false, pointerPrevious = false, pointerNext = false;
    std::array<bool, kKeys> keys{}, keysPrevious{}, keysNext{};
};

InputState& State() {
    static InputState state;
    return state;
}

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"W", Key::W},       {"A", Key::A},           {"S", Key::S},         {"D", Key::D},
    {"Up", Key::Up},     {"Down", Key::Down},     {"Left", Key::Left},   {"Right", Key::Right},
    {"Space", Key::Space}, {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"LeftAlt", Key::LeftAlt},
    {"Tab", Key::Tab},   {"F1", Key::F1},         {"F2", Key::F2},
};

// The key must be below Key::Count, as the arrays are indexed without a check.
size_t Index(Key key) { return static_cast<size_t>(key); }

}  // namespace

Key KeyFromName(std::string_view name) {
    for (auto& [n, k] : kNames)
        if (n == name) return k;
    return Key::None;
}

Vec2 Input::joystick() { return State().joystick; }
// Each axis is clamped by itself, so (1, 1) is kept although its length is above 1.
void Input::SetJoystick(Vec2 d) { State().joystick = {Clamp(d.x, -1.0f, 1.0f), Clamp(d.y, -1.0f, 1.0f)}; }

Vec2 Input::pointerPosition() { return State().pointer; }
bool Input::GetPointer() { return State().pointerHeld; }
bool Input::GetPointerDown() { return State().pointerHeld && !State().pointerPrevious; }
bool Input::GetPointerUp() { return !State().pointerHeld && State().pointerPrevious; }
void Input::SetPointer(Vec2 position, bool down) {
    State().pointer = position;
    State().pointerNext = down;
}

bool Input::GetKey(Key key) { return State().keys[Index(key)]; }
bool Input::GetKeyDown(Key key) { return State().keys[Index(key)] && !State().keysPrevious[Index(key)]; }
bool Input::GetKeyUp(Key key) { return !State().keys[Index(key)] && State().keysPrevious[Index(key)]; }
void Input::SetKey(Key key, bool down) { State().keysNext[Index(key)] = down; }

void Input::BeginFrame() {
    // Previous must be saved before current is overwritten, or no press or release would show.
    // After SetKey(Space, true), the next BeginFrame gives current true and previous false, a
    // press; the one after gives true and true, only held.
    auto& s = State();
    s.pointerPrevious = s.pointerHeld;
    s.pointerHeld = s.pointerNext;
    s.keysPrevious = s.keys;
    s.keys = s.keysNext;
}

// Clears the previous values too, so a key held until now reports no release.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
