/*
 * Runs the windowed game frame by frame: Frame drains the window's events, steps the engine unless
 * paused, then draws the world, the UI, the level heading and the front end's own texts on top.
 * The pause flag is set while events are handled and read by both stepping and drawing. Frame
 * leaves the finished picture unshown, so the caller has to follow it with Present.
 */
#include "platform/frontend/FrontEnd.h"

#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/frontend/LevelHeading.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/frontend/WorldDrawer.h"
#include "platform/ui/Screen.h"

namespace engine::frontend {

namespace {
constexpr Color kBackground{0.05f, 0.05f, 0.06f, 1};
constexpr Color kPauseShade{0, 0, 0, 0.55f};
constexpr Color kStatusText{0.7f, 1.0f, 0.7f, 1};
constexpr float kStatusSize = 14.0f;
constexpr Color kMessagePanel{0.35f, 0.05f, 0.05f, 0.92f};
constexpr float kMessageSize = 18.0f;
constexpr float kMessageMargin = 16.0f;
constexpr Color kNoticeStrip{0.45f, 0.3f, 0.0f, 0.9f};
constexpr float kNoticeHeight = 26.0f;
}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::Open(const WindowSettings& settings) {
    auto window = GameWindow::Open(settings);
    if (!window) return nullptr;
    std::unique_ptr<FrontEnd> frontEnd(new FrontEnd(std::move(window)));
    // Gives Screen the window's real size before the first frame is stepped.
    frontEnd->FollowWindowSize();
    return frontEnd;
}

// _window is declared before _painter, so it is already set when the painter takes its renderer,
// and it outlives the painter.
FrontEnd::FrontEnd(std::unique_ptr<GameWindow> window)
    : _window(std::move(window)), _painter(_window->renderer()) {}

void FrontEnd::FollowWindowSize() {
    Vec2 size = _window->Size();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Setting the size resets the safe area, so only a real change does it.
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
}

FrameResult FrontEnd::Frame(Engine& engine, float dt) {
    // The queue is drained in full even when a quit is among the events; the frame then ends
    // before anything is stepped or drawn.
    if (!HandleEvents(engine)) return FrameResult::Closed;
    // Paused, the game's clocks stand still: the frame is drawn but not stepped.
    if (!_paused) engine.Step(dt);
    Draw(engine);
    return _paused ? FrameResult::Paused : FrameResult::Stepped;
}

bool FrontEnd::HandleEvents(Engine& engine) {
    _input.BeginFrame();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (_input.Handle(event, _window->Size())) {
            case WindowCommand::Quit:
                open = false;
                break;
            case WindowCommand::TogglePause:
                SetPaused(engine, !_paused);
                // Escape makes the pause state the player's own choice, so a later return to the
                // foreground does not undo it.
                _pausedInBackground = false;
                break;
            case WindowCommand::ToBackground:
                // An existing pause is left as it is, so restoring the window keeps one that
                // Escape began.
                if (_paused) break;
                SetPaused(engine, true);
                _pausedInBackground = true;
                break;
            case WindowCommand::ToForeground:
                // A pause the player asked for before leaving stays.
                if (_pausedInBackground) SetPaused(engine, false);
                _pausedInBackground = false;
                break;
            case WindowCommand::ToggleDebug:
                _debug = !_debug;
                break;
            case WindowCommand::ToggleOverlay:
                _overlay = !_overlay;
                break;
            case WindowCommand::None:
                break;
        }
    }
    // Comes after the events, so a resize among them counts for this frame's step and drawing.
    FollowWindowSize();
    return open;
}

// Paused, the game does not run, so its sound must not play on either (the
// sound card would, as nothing holds it). The listener's pause is the game's:
// it is put back as the game left it before the game hears of the resume.
void FrontEnd::SetPaused(Engine& engine, bool paused) {
    _paused = paused;
    AudioSystem* audio = engine.FindSystem<AudioSystem>();
    if (paused) {
        // The listener's state is read only after this call, so a change made to it during the
        // call is what gets restored on resume.
        engine.SetApplicationPaused(true);
        if (audio) {
            _listenerWasPaused = audio->paused();
            audio->SetPaused(true);
        }
    } else {
        if (audio) audio->SetPaused(_listenerWasPaused);
        engine.SetApplicationPaused(false);
    }
}

void FrontEnd::Draw(const Engine& engine) {
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first draw has no earlier one to measure from, so the time stays 0. Afterwards 16,000
    // ticks at 1,000,000 a second give 16 ms, counted from draw to draw.
    if (_lastDrawTicks)
        _frameMilliseconds = static_cast<float>(now - _lastDrawTicks) * 1000.0f /
                             static_cast<float>(SDL_GetPerformanceFrequency());
    _lastDrawTicks = now;

    _painter.Clear(kBackground);
    WorldDrawer::Draw(engine, _painter, {.clipNames = _debug, .colliders = _overlay});
    UiDrawer::Draw(engine, _painter, _debug);
    DrawLevelHeading(engine, _painter);
    // The shade covers what was drawn so far; the status line, notice and message come later and
    // so stay at full brightness during a pause.
    if (_paused) {
        Vec2 size = _painter.Size();
        float scale = AuthoredScale(size);
        _painter.FillRect({0, 0, size.x, size.y}, kPauseShade);
        _painter.Text("Paused (Esc)", {size.x * 0.5f - 60 * scale, size.y * 0.5f - 14 * scale}, 24 * scale,
                      Color::White());
    }
    if (_debug) DrawStatus(engine);
    if (!_notice.empty()) DrawNotice();
    if (!_message.empty()) DrawMessage();
    _painter.EndFrame();
}

void FrontEnd::DrawStatus(const Engine& engine) {
    char line[160];
    std::snprintf(line, sizeof line, "%s  frame %llu  %.1f ms a frame", engine.ActiveSceneName().c_str(),
                  static_cast<unsigned long long>(Time::frameCount()), _frameMilliseconds);
    _painter.Text(line, {6, 4}, kStatusSize * AuthoredScale(_painter.Size()), kStatusText);
}

// A band across the middle of the window, tall enough for a few wrapped lines.
void FrontEnd::DrawMessage() {
    Vec2 size = _painter.Size();
    const float scale = AuthoredScale(size);
    const float textSize = kMessageSize * scale, margin = kMessageMargin * scale;
    // In a 450 by 800 window the text size is 18, the band is 144 high from y 328, and lines may
    // be 418 wide.
    const float height = textSize * 8;
    const float top = (size.y - height) * 0.5f;
    _painter.FillRect({0, top, size.x, height}, kMessagePanel);
    _painter.Text(_message, {margin, top + margin}, textSize, Color::White(), size.x - 2 * margin);
}

void FrontEnd::DrawNotice() {
    Vec2 size = _painter.Size();
    const float scale = AuthoredScale(size);
    // At 450 by 800 the strip covers y 774 to 800 and its text starts at y 779.
    const float height = kNoticeHeight * scale, inset = 6 * scale;
    _painter.FillRect({0, size.y - height, size.x, height}, kNoticeStrip);
    _painter.Text(_notice, {inset, size.y - height + 5 * scale}, kStatusSize * scale, Color::White(),
                  size.x - 2 * inset);
}

}  // namespace engine::frontend
