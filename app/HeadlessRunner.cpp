/*
 * Steps a session with a fixed dt, without waiting between frames, until RunEnd or a problem ends
 * it.
 */
#include "app/HeadlessRunner.h"

#include "app/Boot.h"
#include "app/RunEnd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {

int RunHeadless(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    Session session;
    if (session.Start(options)) {
        engine::Engine& engine = session.engine();
        RunEnd end(options, true);
        // Both tests come before the step, so --frames 0 runs no frame.
        for (long long frames = 0; !session.CannotRun() && !end.Reached(engine, frames); ++frames) {
            engine.Step(options.dt);
            session.AfterFrame();
        }
    }
    session.Stop();
    return ExitStatus(session.problem());
}

}  // namespace app
