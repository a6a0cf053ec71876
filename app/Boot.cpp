/*
 * Takes a run from its options to the first scene load, and later back down. Start works in a
 * fixed order: content root, data folder, preference store, build list, recorded input,
 * playthrough, scene callbacks, first scene. The first step that fails records a problem and ends
 * the start. Failures from Start, from the scene callbacks and from AfterFrame all go through
 * Fail, and the runners read the result through problem() and CannotRun(). Stop takes everything
 * down again, and the destructor calls it too.
 */
#include "app/Boot.h"

#include <cstdio>
#include <system_error>
#include <variant>

#include "app/ContentFolder.h"
#include "game/flow/Playthrough.h"
#include "platform/device/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace app {

using engine::Log;

// The engine exists before Start, so a caller may take engine() first and keep using it after a
// failed start, until Stop.
Session::Session() : _engine(std::make_unique<engine::Engine>()) {}

Session::~Session() { Stop(); }

// The first problem wins and later ones are dropped, so the exit status names the original cause.
// The result is false so that Start can leave with `return Fail(...)`.
bool Session::Fail(ExitCode code, std::string message) {
    if (!_problem) _problem = RunProblem{code, std::move(message)};
    return false;
}

// A later scene's failure leaves the run going and shows up only in the exit status; every other
// problem, a stuck playthrough included, ends a headless run.
bool Session::CannotRun() const {
    return _problem && _problem->code != ExitCode::SceneLoadFailed;
}

// Must be called before the first LoadScene, or that load's outcome would be missed. _sceneLoaded
// turns true at the first success and stays so, which separates a failed start scene from a later
// failure.
void Session::WatchSceneLoads() {
    _engine->OnSceneLoaded([this](const std::string& name) {
        _sceneLoaded = true;
        Log::Info("Scene: " + name);
    });
    _engine->OnSceneLoadFailed([this](const std::string& name, const std::string& error) {
        if (_sceneLoaded)
            Fail(ExitCode::SceneLoadFailed, "the scene '" + name + "' failed to load: " + error);
        else
            Fail(ExitCode::StartSceneFailed, "the start scene '" + name + "' cannot be loaded: " + error);
    });
}

bool Session::Start(const Options& options) {
    auto content = FindContentFolder(options.contentDir);
    if (auto* why = std::get_if<std::string>(&content)) return Fail(ExitCode::NoContent, *why);
    engine::Content::SetRoot(std::get<std::filesystem::path>(content));

    if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
    const std::filesystem::path dataFolder = engine::DefaultDataFolder();
    std::error_code ignored;
    // With an error code the query does not throw: a folder that cannot be examined counts as
    // unusable.
    if (!std::filesystem::is_directory(dataFolder, ignored))
        return Fail(ExitCode::DataFolderUnusable,
                    "the data folder \"" + dataFolder.string() + "\" cannot be made");
    engine::ApplicationInfo info = engine::Application::Info();
    info.persistentDataPath = dataFolder;
    engine::Application::SetInfo(info);
    _prefs = engine::PreferenceStore::Open(dataFolder / engine::kPreferencesFileName);
    if (!_prefs || _prefs->IsInMemory())
        return Fail(ExitCode::DataFolderUnusable,
                    "the saved data in \"" + dataFolder.string() + "\" cannot be used (the log says why)");
    // Prefs gets a plain pointer while the session keeps ownership, so Stop clears it before
    // closing the store.
    engine::Prefs::Use(_prefs.get());

    // Present from the start so that every scene's navigation mesh is built at its load.
    _engine->System<engine::NavMeshSystem>();
    try {
        _engine->SetBuildList(engine::Content::LoadBuildList());
    } catch (const engine::ContentError& e) {
        return Fail(ExitCode::NoContent, e.what());
    }
    // Checked even when --scene names another scene; front() below needs a scene in the list.
    if (_engine->BuildList().empty()) return Fail(ExitCode::NoContent, "the build list has no scenes");
    try {
        if (!options.inputFile.empty()) _engine->System<engine::InputRecording>().Load(options.inputFile);
    } catch (const engine::ContentError& e) {
        return Fail(ExitCode::Failed, e.what());
    }
    if (options.playthrough) {
        _playthrough = &_engine->System<game::Playthrough>();
        _playthrough->SetReport([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    WatchSceneLoads();
    _engine->LoadScene(options.scene.empty() ? _engine->BuildList().front() : options.scene);
    return true;
}

void Session::AfterFrame() {
    // The store is null when Start failed early, and a window run still calls this after its
    // frames.
    if (_prefs) _prefs->RetryPending();
    if (_playthrough && _playthrough->Failure()) Fail(ExitCode::Failed, *_playthrough->Failure());
}

std::string Session::SavingNotice() const {
    using Saving = engine::PreferenceStore::Saving;
    switch (_prefs ? _prefs->saving() : Saving::Saved) {
        case Saving::Saved:
            break;
        case Saving::Waiting:
            return "Progress waits to be saved: another program holds the saved data";
        case Saving::Off:
            return "Progress is not being saved: the saved data cannot be written";
    }
    return {};
}

void Session::Stop() {
    // The runners call Stop and the destructor calls it again; without this the second call would
    // use a null engine.
    if (_stopped) return;
    _stopped = true;
    _engine->NotifyQuit();
    // The engine goes before the store: what components save in OnDestroy is kept.
    _playthrough = nullptr;
    _engine.reset();
    if (engine::Prefs::Current()) engine::Prefs::Save();
    engine::Prefs::Use(nullptr);
    _prefs.reset();
}

}  // namespace app
