// What the window tests share: the fixture level running in a real window
// under the virtual display, events fed in as the window system would send
// them, and comparisons of captured frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VirtualDisplay.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/FrontEnd.h"

namespace engine::frontend::testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kFixtureLevel = "Frontend Level";

void PushMouseButton(int x, int y, bool down);
void PushMouseMotion(int x, int y, bool held);
void PushKey(SDL_Scancode code, bool down);
void PushQuit();

// Pixels that differ between two frames of the same size.
int DifferentPixels(const RgbImage& a, const RgbImage& b);
int PixelsOfColor(const RgbImage& image, RgbColor color);
int DistinctColors(const RgbImage& image);
RgbColor ToPixel(Color color);

// A front end and an engine, stepped together as the window runner does.
class WindowTest : public ::testing::Test {
protected:
    // Opens the window; the engine and its scene are for the subclass.
    void SetUp() override;
    void TearDown() override;
    // The engine the frames step; its scene loads are kept in `loads`.
    void Use(Engine& running);

    // Runs frames as the window runner does, showing each.
    void Frames(int count);
    // The next frame, captured before it is shown.
    RgbImage FrameShot();
    GameObject& Find(const char* name);
    // A press and a release at the centre of a UI object's rectangle, as the player taps it.
    void Tap(const GameObject& uiObject);
    // The window pixel at the centre of a UI object's rectangle.
    static std::pair<int, int> CentreOf(const GameObject& uiObject);

    std::unique_ptr<FrontEnd> frontEnd;
    Engine* engine = nullptr;
    std::vector<std::string> loads;
};

// The front end's own fixture level (tests/fixtures/frontend).
class WindowLevelTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path previousContent;
    std::unique_ptr<Engine> ownEngine;
};

}  // namespace engine::frontend::testing
