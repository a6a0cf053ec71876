// What every run does before its first frame and after its last: the content,
// the build list, the saved data, the first scene; and the quit callbacks.
#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace app {

class Session {
public:
    Session();
    ~Session();
    // False (with the reason logged) when the run cannot start.
    bool Start(const Options& options);
    // Runs the quit callbacks, tears the engine down, then saves and closes the store. Once only.
    void Stop();
    // Until Stop.
    engine::Engine& engine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    bool _stopped = false;
};

// Whether the run is over after `frames` frames: the game quit, or the frame or game-time limit was reached.
bool ReachedEnd(const engine::Engine& engine, const Options& options, long long frames);

}  // namespace app
