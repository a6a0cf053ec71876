// The build list and the active scene; a load requested now is done at the
// start of the next frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

class Engine;

class SceneLoader {
public:
    void SetBuildList(std::vector<std::string> sceneNames) { _buildList = std::move(sceneNames); }
    const std::vector<std::string>& BuildList() const { return _buildList; }
    // A second request in the same frame replaces the first, with a warning.
    void Request(std::string_view name);
    void Request(int buildIndex);
    const std::string& ActiveName() const { return _active; }
    int ActiveBuildIndex() const;
    bool Pending() const { return _pending.has_value(); }
    void OnLoaded(std::function<void(const std::string&)> listener) { _loaded.push_back(std::move(listener)); }
    using FailedListener = std::function<void(const std::string& scene, const std::string& error)>;
    void OnFailed(FailedListener listener) { _failed.push_back(std::move(listener)); }

    // Replaces the running scene by the requested one, if a load is pending.
    void LoadPending(Engine& engine);

private:
    std::vector<std::string> _buildList;
    std::string _active;
    std::optional<std::string> _pending;
    std::vector<std::function<void(const std::string&)>> _loaded;
    std::vector<FailedListener> _failed;
};

}  // namespace engine
