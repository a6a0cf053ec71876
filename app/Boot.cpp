#include "app/Boot.h"

#include "platform/device/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace app {

using engine::Log;

Session::Session() : _engine(std::make_unique<engine::Engine>()) {}

Session::~Session() { Stop(); }

bool Session::Start(const Options& options) {
    if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
    engine::ApplicationInfo info = engine::Application::Info();
    info.persistentDataPath = engine::DefaultDataFolder();
    engine::Application::SetInfo(info);
    _prefs = engine::PreferenceStore::Open(engine::DefaultPreferencesFile());
    engine::Prefs::Use(_prefs.get());
    // Present from the start so that every scene's navigation mesh is built at its load.
    _engine->System<engine::NavMeshSystem>();
    try {
        _engine->SetBuildList(engine::Content::LoadBuildList());
        if (!options.inputFile.empty()) _engine->System<engine::InputRecording>().Load(options.inputFile);
    } catch (const engine::ContentError& e) {
        Log::Error(e.what());
        return false;
    }
    if (_engine->BuildList().empty()) {
        Log::Error("The build list has no scenes");
        return false;
    }
    _engine->LoadScene(options.scene.empty() ? _engine->BuildList().front() : options.scene);
    _engine->OnSceneLoaded([](const std::string& name) { Log::Info("Scene: " + name); });
    return true;
}

void Session::Stop() {
    if (_stopped) return;
    _stopped = true;
    _engine->NotifyQuit();
    // The engine goes before the store: what components save in OnDestroy is kept.
    _engine.reset();
    engine::Prefs::Save();
    engine::Prefs::Use(nullptr);
    _prefs.reset();
}

bool ReachedEnd(const engine::Engine& engine, const Options& options, long long frames) {
    return engine.QuitRequested() || (options.frames && frames >= *options.frames) ||
           (options.seconds && engine::Time::time() >= *options.seconds);
}

}  // namespace app
