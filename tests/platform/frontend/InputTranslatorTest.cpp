/*
 * Feeds hand-made SDL events to the translator and reads the result from Input, with no window
 * needed. The window size is passed along with each event, as pointer positions are flipped to a
 * bottom-left origin and finger positions are scaled by it. Direction keys show in the joystick as
 * soon as they are handled. Keys and the pointer are checked after NextFrame, which hands the
 * written state to the game as one frame's input. Input is static, so the fixture resets it around
 * every test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/frontend/InputTranslator.h"

namespace engine::frontend {
namespace {

constexpr Vec2 kWindow{450, 800};

// The empty braces zero the fields not set here, so the translator reads no stray values.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which field tells a real mouse, 0 here, from the mouse events SDL makes up for touches,
// which carry SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(int x, int y, bool down, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // As the front end runs a frame: the translator's BeginFrame, the events, then the engine takes
    // the written state as the frame's input, and the checks read what the game reads.
    WindowCommand Send(const SDL_Event& e) {
        StartFrame();
        return translator.Handle(e, kWindow);
    }
    // Also starts the translator's frame when nothing was sent, which is how a release held back
    // from the frame before gets through.
    void NextFrame() {
        StartFrame();
        Input::BeginFrame();
        _frameTaken = true;
    }
    // Calls the translator's BeginFrame once per frame however many events are sent: the first
    // Send after a taken frame starts a new one, and later ones join it.
    void StartFrame() {
        if (_frameTaken) translator.BeginFrame();
        _frameTaken = false;
    }

    InputTranslator translator;

private:
    // True at first, so the very first event also begins a frame.
    bool _frameTaken = true;
};

struct KeysCase {
    std::vector<SDL_Scancode> held;
    Vec2 joystick;
};

TEST_F(InputTranslatorTest, DirectionKeysSetAJoystickOfAtMostUnitLength) {
    // About 0.707, which gives a diagonal the length 1, the same as a straight direction.
    const float d = 1.0f / std::sqrt(2.0f);
    const KeysCase cases[] = {
        {{SDL_SCANCODE_W}, {0, 1}},
        {{SDL_SCANCODE_UP}, {0, 1}},
        {{SDL_SCANCODE_S}, {0, -1}},
        {{SDL_SCANCODE_DOWN}, {0, -1}},
        {{SDL_SCANCODE_A}, {-1, 0}},
        {{SDL_SCANCODE_LEFT}, {-1, 0}},
        {{SDL_SCANCODE_D}, {1, 0}},
        {{SDL_SCANCODE_RIGHT}, {1, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
        {{SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}, {-d, -d}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_UP, SDL_SCANCODE_A}, {-d, d}},
    };
    // The translator remembers which keys are down, so each case needs a fresh one. Opposite keys
    // cancel to 0, and W with Up counts as one upward direction, not two.
    for (const KeysCase& c : cases) {
        Input::Reset();
        InputTranslator fresh;
        for (SDL_Scancode code : c.held) fresh.Handle(KeyEvent(code, true), kWindow);
        Vec2 j = Input::joystick();
        EXPECT_NEAR(j.x, c.joystick.x, 1e-5f) << "keys held: " << c.held.size();
        EXPECT_NEAR(j.y, c.joystick.y, 1e-5f) << "keys held: " << c.held.size();
    }
}

TEST_F(InputTranslatorTest, ReleasingOneOfTwoKeysForADirectionKeepsIt) {
    // Two keys are down for up; releasing W leaves one, so the joystick stays at 1 until Up is
    // released too.
    Send(KeyEvent(SDL_SCANCODE_W, true));
    Send(KeyEvent(SDL_SCANCODE_UP, true));
    Send(KeyEvent(SDL_SCANCODE_W, false));
    EXPECT_EQ(Input::joystick(), Vec2(0, 1));
    Send(KeyEvent(SDL_SCANCODE_UP, false));
    EXPECT_EQ(Input::joystick(), Vec2(0, 0));
    // A stray release (the key went down before the window had focus) does not turn the count negative.
    Send(KeyEvent(SDL_SCANCODE_UP, false));
    // Had the stray release taken the count to -1, this press would bring it to 0 and the joystick
    // would not move.
    Send(KeyEvent(SDL_SCANCODE_UP, true));
    EXPECT_EQ(Input::joystick(), Vec2(0, 1));
}

TEST_F(InputTranslatorTest, EventsThatChangeNoDirectionLeaveARecordedJoystickAlone) {
    // Set directly, as a replayed recording would be. The translator may write the joystick only
    // when a direction key really changes, and a repeated W is no change.
    Input::SetJoystick({0.25f, -0.5f});
    Send(MouseMotion(10, 10));
    Send(KeyEvent(SDL_SCANCODE_SPACE, true));
    Send(KeyEvent(SDL_SCANCODE_W, true, /*repeat=*/true));
    EXPECT_EQ(Input::joystick(), Vec2(0.25f, -0.5f));
}

TEST_F(InputTranslatorTest, KeysReachTheInputStateAndRepeatsAreIgnored) {
    Send(KeyEvent(SDL_SCANCODE_SPACE, true));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // The repeat must not look like a new press: the key is still held, but GetKeyDown is false in
    // this frame.
    Send(KeyEvent(SDL_SCANCODE_SPACE, true, /*repeat=*/true));
    NextFrame();
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    Send(KeyEvent(SDL_SCANCODE_SPACE, false));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    // A key without a counterpart in the game's own keys gives an empty result.
    EXPECT_EQ(InputTranslator::KeyFor(SDL_SCANCODE_Q), std::nullopt);
}

TEST_F(InputTranslatorTest, SomeKeysAndClosingTheWindowAreCommands) {
    // Commands come from the first press alone; a release or a repeat gives None, so holding
    // Escape does not flicker between paused and running. The braces around SDL_QUIT set the
    // event's type.
    struct {
        SDL_Event event;
        WindowCommand command;
    } cases[] = {
        {KeyEvent(SDL_SCANCODE_ESCAPE, true), WindowCommand::TogglePause},
        {KeyEvent(SDL_SCANCODE_ESCAPE, false), WindowCommand::None},
        {KeyEvent(SDL_SCANCODE_ESCAPE, true, /*repeat=*/true), WindowCommand::None},
        {KeyEvent(SDL_SCANCODE_F1, true), WindowCommand::ToggleDebug},
        {KeyEvent(SDL_SCANCODE_F2, true), WindowCommand::ToggleOverlay},
        {KeyEvent(SDL_SCANCODE_W, true), WindowCommand::None},
        {SDL_Event{SDL_QUIT}, WindowCommand::Quit},
    };
    for (auto& c : cases) EXPECT_EQ(Send(c.event), c.command) << "event type " << c.event.type;
}

TEST_F(InputTranslatorTest, TheMouseIsThePointerWithItsOriginAtTheBottomLeft) {
    Send(MouseButton(100, 0, true));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    // Positions are pixel centres with y flipped: x is 100 + 0.5, and y is 800 - 0 - 0.5 = 799.5.
    // The bottom row, 799, gives 0.5.
    EXPECT_EQ(Input::pointerPosition(), Vec2(100.5f, 799.5f));

    Send(MouseMotion(120, 799));
    NextFrame();
    EXPECT_TRUE(Input::GetPointer()) << "a drag keeps the pointer held";
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(120.5f, 0.5f));

    Send(MouseButton(130, 400, false));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), Vec2(130.5f, 399.5f));

    Send(MouseMotion(5, 5));
    NextFrame();
    EXPECT_FALSE(Input::GetPointer()) << "moving without a button does not press";
}

TEST_F(InputTranslatorTest, ATapWithinOneFrameStillReachesTheGameAsAPressThenARelease) {
    Send(MouseButton(50, 60, true));
    Send(MouseButton(52, 61, false));
    // Both events arrived before this frame, but the game is shown the press alone, at the place
    // where the button went down. The release waits for the next frame, so neither is lost.
    NextFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(50.5f, 739.5f));

    NextFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), Vec2(52.5f, 738.5f)) << "released where the button came up";

    // A press held over a frame boundary is released at once.
    Send(MouseButton(10, 10, true));
    NextFrame();
    Send(MouseButton(10, 10, false));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(InputTranslatorTest, OnlyTheLeftButtonPresses) {
    // The right button is ignored entirely, so it does not even count as held.
    Send(MouseButton(10, 10, true, 0, SDL_BUTTON_RIGHT));
    NextFrame();
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTranslatorTest, TheFirstFingerIsThePointerAndItsMouseEchoIsIgnored) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Send(MouseButton(225, 200, true, SDL_TOUCH_MOUSEID));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    // Half of 450 is pixel 225 and a quarter of 800 is row 200, which give 225.5 and 800 - 200.5 =
    // 599.5.
    EXPECT_EQ(Input::pointerPosition(), Vec2(225.5f, 599.5f));

    // A second finger neither moves nor releases the pointer.
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    NextFrame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), Vec2(225.5f, 599.5f));

    Send(Finger(SDL_FINGERMOTION, 7, 0.0f, 1.0f));
    Send(MouseButton(0, 800, false, SDL_TOUCH_MOUSEID));
    NextFrame();
    EXPECT_TRUE(Input::GetPointer()) << "the mouse echo of a touch must not release the finger";
    // A finger at the very bottom edge maps to row 800, one past the last, and so to -0.5:
    // positions are not clamped to the window.
    EXPECT_EQ(Input::pointerPosition(), Vec2(0.5f, -0.5f));

    Send(Finger(SDL_FINGERUP, 7, 0.0f, 1.0f));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerUp());

    // Once the first finger is up, the next finger down takes over.
    Send(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    NextFrame();
    EXPECT_TRUE(Input::GetPointerDown());
}

}  // namespace
}  // namespace engine::frontend
