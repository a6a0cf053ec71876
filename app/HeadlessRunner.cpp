#include "app/HeadlessRunner.h"

#include "app/Boot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace app {

int RunHeadless(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    Session session;
    if (!session.Start(options)) return 1;
    engine::Engine& engine = session.engine();
    long long frames = 0;
    while (!engine.QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && engine::Time::time() >= *options.seconds) break;
        engine.Step(options.dt);
        ++frames;
    }
    session.Stop();
    return 0;
}

}  // namespace app
