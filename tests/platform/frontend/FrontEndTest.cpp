/*
 * Plays the fixture level through the real front end: input goes in as SDL events, frames are
 * stepped by hand, and the results are read from pictures, the engine's objects and the front
 * end's own state. Events wait in SDL's queue until a frame is run, so a push has no effect until
 * then. Frames runs several in one go; where a test needs the FrameResult it calls Frame and then
 * Present itself. A frame is a sixtieth of a second, so walking at 3 m/s covers 0.05 m per frame.
 */
#include <gtest/gtest.h>

#include "FixtureComponents.h"
#include "WindowTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine::frontend::testing {
namespace {

// Colours of the fixture level, compared exactly, so a change to its materials or to the shading
// must be matched here.
const RgbColor kPlayer{0x40, 0x80, 0xFF};
const RgbColor kFloor{0x3A, 0x34, 0x30};
const RgbColor kReloadButton{0xA0, 0x20, 0x20};
constexpr int kCentreX = 225, kCentreY = 400;

using FrontEndTest = WindowLevelTest;

TEST_F(FrontEndTest, TheLevelIsDrawnFromAboveCentredOnThePlayer) {
    RgbImage shot = FrameShot();
    ASSERT_EQ(shot.width, 450);
    ASSERT_EQ(shot.height, 800);
    EXPECT_EQ(shot.At(kCentreX, kCentreY), kPlayer) << "the camera follows the player";
    // A third of the 360000 pixels, that is 120000.
    EXPECT_GT(PixelsOfColor(shot, kFloor), 450 * 800 / 3) << "the floor fills much of the window";
    EXPECT_GE(DistinctColors(shot), 5) << "background, floor, walls, props, player, text";
    EXPECT_EQ(Screen::width(), 450) << "the UI's screen is the window";
    EXPECT_EQ(Screen::height(), 800);
}

TEST_F(FrontEndTest, DraggingOnTheJoystickZoneWalksThePlayerAndTheViewFollows) {
    RgbImage before = FrameShot();
    const Vec3 start = Find("Player").transform().position();

    // Window y grows downwards, so moving from 700 to 620 pushes the stick 80 pixels up. The
    // button stays down through the 60 frames, and the joystick is checked before the release.
    PushMouseButton(225, 700, true);
    Frames(1);
    PushMouseMotion(225, 620, true);  // the joystick's radius up: full tilt forwards
    Frames(60);
    auto* joystick = engine->FindObjectOfType<FloatingJoystick>();
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(joystick->IsPressed());
    EXPECT_NEAR(joystick->Direction().y, 1.0f, 1e-4f);
    RgbImage during = FrameShot();
    PushMouseButton(225, 620, false);
    Frames(2);

    const Vec3 end = Find("Player").transform().position();
    EXPECT_NEAR(end.x, start.x, 1e-4f);
    // Sixty frames of 0.05 m make 3 m. The tolerance equals four frames of walking, which leaves
    // room for frames run outside the 60.
    EXPECT_NEAR(end.z - start.z, 3.0f, 0.2f) << "a second at 3 m/s";
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_EQ(during.At(kCentreX, kCentreY), kPlayer) << "still centred on the player";
    EXPECT_GT(DifferentPixels(before, during), 5000) << "the room moved down the window";
    Frames(10);
    EXPECT_NEAR(Find("Player").transform().position().z, end.z, 1e-4f) << "stops on release";
}

TEST_F(FrontEndTest, ArrowKeysWalkThePlayer) {
    const Vec3 start = Find("Player").transform().position();
    PushKey(SDL_SCANCODE_RIGHT, true);
    Frames(30);
    PushKey(SDL_SCANCODE_RIGHT, false);
    Frames(5);
    const Vec3 end = Find("Player").transform().position();
    // Thirty frames of 0.05 m.
    EXPECT_NEAR(end.x - start.x, 1.5f, 0.2f);
    EXPECT_NEAR(end.z, start.z, 1e-4f);
}

TEST_F(FrontEndTest, ClickingTheLoseScreensReloadButtonReloadsTheLevel) {
    // Twenty frames walk the player about 1 m from its start at z -5, so finding it back at -5
    // later proves that the level was really loaded anew.
    PushKey(SDL_SCANCODE_UP, true);
    Frames(20);
    PushKey(SDL_SCANCODE_UP, false);
    // The fixture's lose screen shows 1.5 s into the level.
    Frames(80);
    GameObject& reload = Find("Reload");
    ASSERT_TRUE(Find("Lose Panel").activeInHierarchy());
    ASSERT_GT(Find("Player").transform().position().z, -4.9f);

    Vec2 centre = UiDrawer::ToWindow(ScreenRectOf(reload).center(), static_cast<float>(Screen::height()));
    int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    RgbImage shot = FrameShot();
    // Twenty pixels below the centre misses the button's lettering and hits its plain face.
    EXPECT_EQ(shot.At(x, y + 20), kReloadButton) << "the button is drawn where the UI model puts it";

    PushMouseButton(x, y, true);
    PushMouseButton(x, y, false);
    // Press and release are queued together, but the game sees them in two successive frames; the
    // third leaves room for the reload.
    Frames(3);
    // The first entry is the level's original load, the second the reload.
    EXPECT_EQ(loads, (std::vector<std::string>{kFixtureLevel, kFixtureLevel}));
    EXPECT_FALSE(engine->FindObject("Lose Panel")) << "the reloaded level starts without it";
    EXPECT_EQ(Find("Player").transform().position(), Vec3(0, 0, -5));
}

TEST_F(FrontEndTest, AClickBesideTheButtonDoesNotReload) {
    // Ninety-five frames are about 1.58 s, just past the 1.5 s delay.
    Frames(95);
    ASSERT_TRUE(Find("Lose Panel").activeInHierarchy());
    Rect rect = ScreenRectOf(Find("Reload"));
    // Five pixels left of the button's edge, at the height of its middle.
    Vec2 beside = UiDrawer::ToWindow(Vec2{rect.x - 5, rect.center().y}, static_cast<float>(Screen::height()));
    PushMouseButton(static_cast<int>(beside.x), static_cast<int>(beside.y), true);
    Frames(1);
    PushMouseButton(static_cast<int>(beside.x), static_cast<int>(beside.y), false);
    Frames(3);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(FrontEndTest, EscapePausesTheApplicationAndTheGameTimeStandsStill) {
    // The probe's value is static and outlives a test, so it is set back to "not heard" first.
    FixturePauseProbe::lastPause = -1;
    RgbImage running = FrameShot();
    // Read after the picture, since taking one may run a frame.
    const auto frames = Time::frameCount();
    const float time = Time::time();

    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_SCANCODE_ESCAPE, false);
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Paused);
    frontEnd->Present();
    EXPECT_TRUE(frontEnd->paused());
    EXPECT_EQ(FixturePauseProbe::lastPause, 1);
    // Held down during the pause: the frame count and time below must not move, yet the key must
    // still count after the resume.
    PushKey(SDL_SCANCODE_RIGHT, true);
    Frames(30);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(Time::time(), time);
    RgbImage paused = FrameShot();
    // The added 1 turns the strict comparison into "no brighter than".
    EXPECT_LT(paused.At(5, 5).r + paused.At(5, 5).g, running.At(5, 5).r + running.At(5, 5).g + 1)
        << "the paused frame is shaded";
    EXPECT_GT(DifferentPixels(running, paused), 100000);

    PushKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Stepped);
    frontEnd->Present();
    EXPECT_EQ(FixturePauseProbe::lastPause, 0);
    // The resuming call steps exactly one frame and does not make up for the 30 paused ones.
    EXPECT_EQ(Time::frameCount(), frames + 1);
    Frames(10);
    EXPECT_GT(Find("Player").transform().position().x, 0.2f) << "the key held through the pause walks on";
}

TEST_F(FrontEndTest, MinimisingSendsTheApplicationToTheBackgroundAndRestoringBringsItBack) {
    // SDL copies a pushed event into its queue, so a local one is enough.
    auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    };
    FixturePauseProbe::lastPause = -1;
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Paused);
    frontEnd->Present();
    EXPECT_EQ(FixturePauseProbe::lastPause, 1);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Stepped);
    frontEnd->Present();
    EXPECT_EQ(FixturePauseProbe::lastPause, 0);

    // The player's own pause outlasts a trip to the background.
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
    // Both events fall into one frame. Restoring ends the background pause alone, and the one set
    // with Escape still holds.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Paused);
    frontEnd->Present();
}

TEST_F(FrontEndTest, PausedTheSoundIsHeldAndTheGamesOwnListenerPauseComesBack) {
    auto& speaker = engine->CreateObject("Speaker").AddComponent<AudioSource>();
    speaker.SetClip(std::make_shared<AudioClip>("Hum", "Hum.wav", WavFormat{1, 8000, 8, 80000}));
    // Looped so that the sound cannot run out and leave the live list during the test.
    speaker.SetLoop(true);
    speaker.Play();
    Frames(1);
    AudioSystem& audio = engine->System<AudioSystem>();
    ASSERT_NE(audio.nullDevice(), nullptr);
    // Asks the device anew at each use, so a check does not read an old list.
    auto live = [&] { return audio.nullDevice()->live(); };
    ASSERT_EQ(live().size(), 1u);
    EXPECT_FALSE(live()[0].paused);

    PushKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    EXPECT_TRUE(live()[0].paused) << "nothing sounds while the game stands still";
    PushKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    EXPECT_FALSE(live()[0].paused);
    EXPECT_FALSE(audio.paused());

    // The listener is already paused when Escape comes. The front end must therefore remember that
    // state and restore it on resume, not simply switch the sound on.
    audio.SetPaused(true);  // as the game's own pause menu would
    PushKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    EXPECT_TRUE(audio.paused()) << "the resume gives the game its listener pause back";
    EXPECT_TRUE(live()[0].paused);
}

TEST_F(FrontEndTest, F1AndF2SwitchTheDebugAidsAndTheColliderOverlay) {
    RgbImage plain = FrameShot();
    PushKey(SDL_SCANCODE_F2, true);
    RgbImage overlay = FrameShot();
    EXPECT_TRUE(frontEnd->overlay());
    EXPECT_FALSE(frontEnd->debug());
    EXPECT_GT(DifferentPixels(plain, overlay), 50);
    // The release between the presses makes the second F2 a new press, which turns the overlay off
    // again. With F1 on, the difference from the plain picture is then due to the debug aids.
    PushKey(SDL_SCANCODE_F2, false);
    PushKey(SDL_SCANCODE_F2, true);
    PushKey(SDL_SCANCODE_F1, true);
    RgbImage debug = FrameShot();
    EXPECT_FALSE(frontEnd->overlay());
    EXPECT_TRUE(frontEnd->debug());
    EXPECT_GT(DifferentPixels(plain, debug), 50);
}

TEST_F(FrontEndTest, TheUisScreenFollowsTheWindowsSize) {
    SDL_SetWindowSize(&frontEnd->window().window(), 500, 900);
    RgbImage shot = FrameShot();
    ASSERT_EQ(shot.width, 500);
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 900);
    // The centre of the new 500 by 900 window.
    EXPECT_EQ(shot.At(250, 450), kPlayer) << "still centred";
}

TEST_F(FrontEndTest, ClosingTheWindowEndsTheRun) {
    // A quit request is reported as the frame's result, which leaves ending the loop to the
    // caller.
    PushQuit();
    EXPECT_EQ(frontEnd->Frame(*engine, kFrame), FrameResult::Closed);
}

}  // namespace
}  // namespace engine::frontend::testing
