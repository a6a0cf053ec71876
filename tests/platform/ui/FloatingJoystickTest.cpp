/*
 * Drives an on-screen stick through both of its inputs, a joystick vector and a finger on the
 * screen, and checks its direction, press state and events. Presses and releases go into one list,
 * so their order and number can be compared along with the state. Input is set first and a frame
 * stepped afterwards, since the stick takes it up during the step. Reset and hiding end a touch
 * without a release event, and input still held then has to let go before it counts again.
 */
#include "UiFixture.h"
#include "platform/engine/InputRecording.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"

namespace engine {
namespace {

using testing::UiFixture;

// The joystick's zone is the lower left quarter of the screen; its radius is 100 px.
class FloatingJoystickTest : public UiFixture {
protected:
    FloatingJoystickTest() {
        canvas = &AddCanvas("Canvas");
        joystick = &AddControl<FloatingJoystick>("Joystick", *canvas, {0, 0, 540, 960});
        joystick->SetRadius(100);
        joystick->onPress.Subscribe([this] { events.push_back("press"); });
        joystick->onRelease.Subscribe([this] { events.push_back("release"); });
    }

    // Moves the finger while keeping it down, then runs one frame so that the stick sees the new
    // position.
    void Drag(Vec2 to) {
        Input::SetPointer(to, true);
        engine.Step(kFrame);
    }

    static void ExpectDirection(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    }

    GameObject* canvas;
    FloatingJoystick* joystick;
    std::vector<std::string> events;
};

TEST_F(FloatingJoystickTest, ARecordedJoystickVectorPressesTiltsAndReleasesIt) {
    engine.System<InputRecording>().LoadFromText(R"({"events": [
        {"frame": 2, "joystick": [0, 1]},
        {"frame": 3, "joystick": [1, 1]},
        {"frame": 4, "joystick": [0, 0]}]})",
                                                 "recording");
    // The first step is frame 1, before any recorded event, so the stick must still be at rest.
    engine.Step(kFrame);
    EXPECT_FALSE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});

    engine.Step(kFrame);
    EXPECT_TRUE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 1});

    // The vector (1, 1) has length 1.414, so each part is divided by that and becomes 0.7071.
    engine.Step(kFrame);
    ExpectDirection(joystick->Direction(), {0.70710678f, 0.70710678f});  // never longer than 1
    // The changed vector tilts a stick that is already held, so it must not raise a second press.
    EXPECT_EQ(events, (std::vector<std::string>{"press"}));

    engine.Step(kFrame);
    EXPECT_FALSE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(FloatingJoystickTest, AFingerPressedInTheZoneTiltsItUpToTheRadius) {
    // The base jumps to the point of the press, so the direction is zero until the finger moves
    // away from it.
    PointerDown({200, 300});
    EXPECT_TRUE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});
    EXPECT_EQ(joystick->BasePosition(), (Vec2{200, 300}));

    // 50 px to the right over a radius of 100 px gives 0.5.
    Drag({250, 300});
    ExpectDirection(joystick->Direction(), {0.5f, 0});
    EXPECT_EQ(joystick->HandlePosition(), (Vec2{250, 300}));

    Drag({200, 700});  // four radii up, and out of the zone: still held, clamped
    ExpectDirection(joystick->Direction(), {0, 1});
    // From the base at (200, 300) the offset is (-300, -400) with length 500. Beyond the radius
    // only its direction counts, which is (-0.6, -0.8).
    Drag({-100, -100});
    ExpectDirection(joystick->Direction(), {-0.6f, -0.8f});

    PointerUp({-100, -100});
    EXPECT_FALSE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});
    EXPECT_EQ(joystick->BasePosition(), (Vec2{270, 480}));  // back at rest in the zone's centre
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(FloatingJoystickTest, PressesOutsideTheZoneOrOnAButtonAboveItDoNotTouchIt) {
    // Added after the joystick, so it lies above the lower left corner of the zone. The tap at
    // (800, 300) misses the zone, whose right edge is at 540, and the tap at (50, 50) lands on
    // this button.
    AddControl<Button>("Pause", *canvas, {0, 0, 100, 100});
    Tap({800, 300});
    Tap({50, 50});
    EXPECT_TRUE(events.empty());
}

TEST_F(FloatingJoystickTest, ResetTakesTheFingerAwayWithoutAReleaseAndItMustLiftBeforeItCanPressAgain) {
    PointerDown({200, 300});
    Drag({300, 300});
    joystick->Reset();
    EXPECT_FALSE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});
    EXPECT_EQ(joystick->HandlePosition(), joystick->BasePosition()) << "the handle is back at rest";
    EXPECT_EQ(joystick->BasePosition(), (Vec2{270, 480}));
    // The finger is still down here, and moving it must not pick the stick up again.
    Drag({200, 400});
    ExpectDirection(joystick->Direction(), {0, 0});
    PointerUp({200, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"press"})) << "neither the reset nor the late lift releases";

    // A fresh press after the lift works as usual: 50 px up from the new base gives 0.5.
    PointerDown({100, 100});
    Drag({100, 150});
    ExpectDirection(joystick->Direction(), {0, 0.5f});
}

TEST_F(FloatingJoystickTest, ResetQuietlyIgnoresAHeldVectorUntilItReturnsToZero) {
    Input::SetJoystick({1, 0});
    engine.Step(kFrame);
    joystick->Reset();
    // The vector is still (1, 0) in this frame, and the stick has to keep ignoring it.
    engine.Step(kFrame);
    EXPECT_FALSE(joystick->IsPressed());
    ExpectDirection(joystick->Direction(), {0, 0});

    Input::SetJoystick({0, 0});
    engine.Step(kFrame);
    Input::SetJoystick({0, -1});
    engine.Step(kFrame);
    ExpectDirection(joystick->Direction(), {0, -1});
    // Two presses without a release between them, because the reset ended the first one quietly.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "press"}));
}

TEST_F(FloatingJoystickTest, HidingDropsTheTouchQuietlyAndAHiddenJoystickReadsZero) {
    Input::SetJoystick({0, 1});
    engine.Step(kFrame);
    joystick->gameObject().SetActive(false);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_EQ(events, (std::vector<std::string>{"press"}));
    ExpectDirection(joystick->Direction(), {0, 0});
    engine.Step(kFrame);
    ExpectDirection(joystick->Direction(), {0, 0});

    joystick->gameObject().SetActive(true);
    engine.Step(kFrame);
    ExpectDirection(joystick->Direction(), {0, 0});  // the vector held through the hiding must let go first
    EXPECT_EQ(events, (std::vector<std::string>{"press"}));
}

}  // namespace
}  // namespace engine
