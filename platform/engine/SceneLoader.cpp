#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneFile.h"

namespace engine {

void SceneLoader::Request(std::string_view name) {
    if (_pending)
        Log::Warning("Scene load of '" + *_pending + "' is replaced by a load of '" + std::string(name) +
                     "' requested in the same frame");
    _pending = std::string(name);
}

void SceneLoader::Request(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is out of range (" +
                   std::to_string(_buildList.size()) + " scenes in the build list)");
        return;
    }
    Request(_buildList[static_cast<size_t>(buildIndex)]);
}

int SceneLoader::ActiveBuildIndex() const {
    auto it = std::find(_buildList.begin(), _buildList.end(), _active);
    return it == _buildList.end() ? -1 : static_cast<int>(it - _buildList.begin());
}

void SceneLoader::LoadPending(Engine& engine) {
    if (!_pending) return;
    std::string name = std::move(*_pending);
    _pending.reset();
    const std::vector<HandleId> oldRoots = engine.SceneRoots();
    // The new objects are built and filled first, so that a bad file leaves the running scene as it
    // was; the old scene is gone before any new object wakes. What the old scene creates while it
    // goes is not held back with the new scene's batch.
    auto replaceOldScene = [&](const std::vector<GameObject*>&) {
        engine._life.PauseBatch();
        engine.DestroyNow(oldRoots);
        engine._life.ResumeBatch();
        _active = name;
    };
    try {
        SceneFile::Load(engine, SceneFile::ScenePath(name))->Instantiate(engine, nullptr, replaceOldScene);
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' was not loaded: " + e.what());
        auto failed = _failed;
        for (auto& l : failed)
            GuardedCall("a scene-load-failed listener of '" + name + "'", [&] { l(name, e.what()); });
        return;
    }
    engine.ForEachSystem([](EngineSystem& s) { s.OnSceneLoaded(); });
    auto listeners = _loaded;
    for (auto& l : listeners) GuardedCall("a scene-loaded listener of '" + name + "'", [&] { l(name); });
}

}  // namespace engine
