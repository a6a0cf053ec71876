// The game in a desktop window: the window's events become the engine's input
// (and a few commands of the window's own), and each frame is drawn from the
// scene and the UI as they stand. Nothing here changes the game except
// through input and the application's pause.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend/GameWindow.h"
#include "platform/frontend/InputTranslator.h"
#include "platform/frontend/SdlPainter.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

enum class FrameResult { Stepped, Paused, Closed };

class FrontEnd {
public:
    // Null, with the reason logged, when no window can be opened.
    static std::unique_ptr<FrontEnd> Open(const WindowSettings& settings = {});

    // One frame: the window's events, a step of `dt` unless the game is
    // paused, and the drawing (not shown until Present, so that Capture can
    // read it first). Nothing is stepped or drawn once the window was closed.
    FrameResult Frame(Engine& engine, float dt);

    bool paused() const { return _paused; }
    bool debug() const { return _debug; }
    bool overlay() const { return _overlay; }

    // A message drawn over every frame from now on, such as why the game cannot
    // run; an empty text takes it away.
    void SetMessage(std::string text) { _message = std::move(text); }
    // A line along the window's foot that the game goes on under, such as
    // that progress is not being saved; an empty text takes it away.
    void SetNotice(std::string text) { _notice = std::move(text); }

    void Draw(const Engine& engine);
    std::optional<RgbImage> Capture() const { return _window->Capture(); }
    void Present() { _window->Present(); }

    GameWindow& window() { return *_window; }

private:
    explicit FrontEnd(std::unique_ptr<GameWindow> window);
    // Takes the window's pending events; false once the player closed the window.
    // Escape pauses and resumes the application, as minimising and restoring the window do; F1 shows
    // debug aids, F2 the colliders.
    bool HandleEvents(Engine& engine);
    void SetPaused(Engine& engine, bool paused);
    void FollowWindowSize();
    void DrawStatus(const Engine& engine);
    void DrawMessage();
    void DrawNotice();

    std::unique_ptr<GameWindow> _window;
    SdlPainter _painter;
    InputTranslator _input;
    bool _paused = false;
    bool _pausedInBackground = false;
    bool _listenerWasPaused = false;
    bool _debug = false;
    bool _overlay = false;
    std::uint64_t _lastDrawTicks = 0;
    float _frameMilliseconds = 0.0f;
    std::string _message;
    std::string _notice;
};

}  // namespace engine::frontend
