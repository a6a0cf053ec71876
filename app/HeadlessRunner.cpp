#include "app/HeadlessRunner.h"

#include "app/Boot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {

int RunHeadless(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    Session session;
    if (!session.Start(options)) return 1;
    engine::Engine& engine = session.engine();
    long long frames = 0;
    while (!ReachedEnd(engine, options, frames)) {
        engine.Step(options.dt);
        ++frames;
    }
    session.Stop();
    return 0;
}

}  // namespace app
