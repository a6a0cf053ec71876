/*
 * Manages SDL's lifetime around one window: Open starts the video and text subsystems, then
 * creates the window and a renderer, and the destructor takes them down in reverse. A GameWindow
 * is constructed only after both subsystems have started, so its destructor can shut both down
 * even when Open gives up halfway. Size, Capture and Present work on the renderer.
 */
#include "platform/frontend/GameWindow.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine::frontend {

namespace {

bool InitSdl() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("No text rendering: ") + TTF_GetError());
        // No GameWindow exists yet whose destructor would do this, so the video subsystem is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

// The smaller ratio wins, so the layout fits both ways: 900 by 1200 gives min(2, 1.5) = 1.5. A
// size of zero falls back to 1.
float AuthoredScale(Vec2 windowSize) {
    const WindowSettings authored;
    float scale = std::min(windowSize.x / static_cast<float>(authored.width),
                           windowSize.y / static_cast<float>(authored.height));
    return scale > 0 ? scale : 1.0f;
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings) {
    // Drawn in software, a frame goes to the window as it is; SDL would otherwise hand it to
    // OpenGL, which without a graphics card is a second software renderer. The environment
    // may still say otherwise.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!InitSdl()) return nullptr;
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, SDL_WINDOW_RESIZABLE));
    if (!w->_window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    w->_renderer.reset(SDL_CreateRenderer(w->_window.get(), -1, 0));
    // The first call leaves the choice of driver to SDL; only if that fails is software rendering
    // requested outright.
    if (!w->_renderer) w->_renderer.reset(SDL_CreateRenderer(w->_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!w->_renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->_renderer.get(), &info) == 0)
        Log::Debug(std::string("Renderer: ") + info.name);
    return w;
}

GameWindow::~GameWindow() {
    // Both handles must go before SDL shuts down; the member destructors would run only after this
    // body.
    _renderer.reset();
    _window.reset();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GameWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::optional<RgbImage> GameWindow::Capture() const {
    Vec2 size = Size();
    RgbImage image{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    // Three bytes a pixel with no padding between rows, matching the pitch passed below: 450 by
    // 800 needs 1,080,000 bytes.
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                             image.width * 3) != 0) {
        Log::Error(std::string("Could not read the window's pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

void GameWindow::Present() {
    SDL_RenderPresent(_renderer.get());
}

}  // namespace engine::frontend
