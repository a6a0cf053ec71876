// What every run does before its first frame and after its last: the content,
// the build list, the saved data, the first scene; and the quit callbacks.
#pragma once

#include <memory>
#include <optional>

#include "app/ExitCode.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
class Playthrough;
}

namespace app {

class Session {
public:
    Session();
    ~Session();
    // False when the run cannot start; problem() says why.
    bool Start(const Options& options);
    // Runs the quit callbacks, tears the engine down, then saves and closes the store. Once only.
    void Stop();
    // Until Stop.
    engine::Engine& engine() { return *_engine; }
    // After each frame: saved data that waited for the file is tried again; a stuck playthrough fails the
    // run.
    void AfterFrame();
    // What the player is told while progress is not being saved; empty while it is.
    std::string SavingNotice() const;

    // The first thing that fails the run: what stopped its start, or a scene that failed to load.
    const std::optional<RunProblem>& problem() const { return _problem; }
    // Whether there is nothing to run: the start failed, or the first scene never loaded.
    bool CannotRun() const;

private:
    bool Fail(ExitCode code, std::string message);
    void WatchSceneLoads();

    std::unique_ptr<engine::Engine> _engine;
    // The engine's playthrough system, in a playthrough run only.
    game::Playthrough* _playthrough = nullptr;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    std::optional<RunProblem> _problem;
    bool _sceneLoaded = false;
    bool _stopped = false;
};

}  // namespace app
