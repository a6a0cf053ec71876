#include "app/WindowRunner.h"

#include <SDL.h>

#include "app/Boot.h"
#include "app/RunEnd.h"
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
    if (!frontEnd)
        return ExitStatus(RunProblem{ExitCode::Failed, "no window can be opened (the log says why)"});
    Session session;
    engine::Engine& engine = session.engine();
    if (session.Start(options)) engine.System<engine::AudioSystem>().OpenWindowDevice();

    // A run that cannot go on stays open with the reason shown until the player closes it.
    const bool screenshot = !options.screenshot.empty();
    bool screenshotWritten = false;
    FramePacer pacer(options.dt);
    RunEnd end(options, false);
    long long frames = 0;
    while (!end.Reached(engine, frames)) {
        if (const auto& problem = session.problem()) frontEnd->SetMessage(problem->message);
        frontEnd->SetNotice(session.SavingNotice());
        auto result = frontEnd->Frame(engine, options.dt);
        if (result == engine::frontend::FrameResult::Closed) break;
        session.AfterFrame();
        if (result == engine::frontend::FrameResult::Stepped) ++frames;
        if (screenshot && end.Reached(engine, frames)) {
            auto image = frontEnd->Capture();
            screenshotWritten = image && engine::frontend::WritePng(options.screenshot, *image);
        }
        frontEnd->Present();
        // A picture run goes as fast as it can; what it shows does not depend on the clock.
        if (!screenshot) pacer.Wait();
    }
    session.Stop();
    if (session.problem()) return ExitStatus(session.problem());
    if (screenshot && !screenshotWritten)
        return ExitStatus(RunProblem{ExitCode::Failed, "no picture was written to " + options.screenshot});
    return ExitStatus(std::nullopt);
}

}  // namespace app
