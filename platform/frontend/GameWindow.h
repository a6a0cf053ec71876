// The desktop window the game is shown in, with its renderer. SDL's video and
// text subsystems stay initialised while a window is open.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/frontend/RgbImage.h"
#include "platform/frontend/SdlHandles.h"

namespace engine::frontend {

struct WindowSettings {
    std::string title = "Dread House";
    // A phone held upright.
    int width = 450;
    int height = 800;
};

// Window pixels per pixel of the default window, which the front end's own
// texts were laid out for: the default size fitted inside `windowSize`, as the
// UI's canvases scale.
float AuthoredScale(Vec2 windowSize);

class GameWindow {
public:
    // Null, with the reason logged, when there is no display or SDL fails.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer& renderer() const { return *_renderer; }
    SDL_Window& window() const { return *_window; }
    // The drawable size in pixels, which the mouse's coordinates share.
    Vec2 Size() const;
    // What has been drawn since the last Present.
    std::optional<RgbImage> Capture() const;
    void Present();

private:
    GameWindow() = default;

    WindowPtr _window;
    RendererPtr _renderer;
};

}  // namespace engine::frontend
