#include "app/WindowRunner.h"

#include <SDL.h>

#include "app/Boot.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/frontend/PngFile.h"

namespace app {

namespace {

// Holds each frame to `dt` of real time; a run that fell far behind starts afresh
// rather than racing to catch up.
class FramePacer {
public:
    explicit FramePacer(float dt)
        : _ticksPerFrame(static_cast<std::uint64_t>(dt * static_cast<double>(SDL_GetPerformanceFrequency()))),
          _next(SDL_GetPerformanceCounter() + _ticksPerFrame) {}

    void Wait() {
        std::uint64_t now = SDL_GetPerformanceCounter();
        if (now < _next) {
            SDL_Delay(static_cast<Uint32>((_next - now) * 1000 / SDL_GetPerformanceFrequency()));
        } else if (now - _next > SDL_GetPerformanceFrequency() / 4) {
            _next = now;
        }
        _next += _ticksPerFrame;
    }

private:
    std::uint64_t _ticksPerFrame;
    std::uint64_t _next;
};

}  // namespace

int RunWindow(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    auto frontEnd = engine::frontend::FrontEnd::Open();
    if (!frontEnd) return 1;
    Session session;
    if (!session.Start(options)) return 1;
    engine::Engine& engine = session.engine();
    engine.System<engine::AudioSystem>().OpenWindowDevice();

    const bool screenshot = !options.screenshot.empty();
    bool screenshotWritten = false;
    FramePacer pacer(options.dt);
    long long frames = 0;
    while (!ReachedEnd(engine, options, frames)) {
        auto result = frontEnd->Frame(engine, options.dt);
        if (result == engine::frontend::FrameResult::Closed) break;
        if (result == engine::frontend::FrameResult::Stepped) ++frames;
        if (screenshot && ReachedEnd(engine, options, frames)) {
            auto image = frontEnd->Capture();
            screenshotWritten = image && engine::frontend::WritePng(options.screenshot, *image);
        }
        frontEnd->Present();
        // A picture run goes as fast as it can; what it shows does not depend on the clock.
        if (!screenshot) pacer.Wait();
    }
    session.Stop();
    if (screenshot && !screenshotWritten) {
        engine::Log::Error("No picture was written to " + options.screenshot);
        return 1;
    }
    return 0;
}

}  // namespace app
