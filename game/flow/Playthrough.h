// The game played through on the recordings kept beside its scenes: each
// scene that loads plays its own, "Scenes/<name>.play.json", with times in
// unscaled seconds since it finished loading (content/Input/README.md has the
// format). Reloading the scene that is playing, as the lose screen does, goes
// on with the same recording. The playthrough reports how long each level
// took and is over when endless mode's first random level has loaded, or as
// soon as a scene has no recording or does not end after its recording did.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace game {

class Playthrough final : public engine::EngineSystem {
public:
    // A scene left after this long past its recording's last event is taken as stuck.
    static constexpr double kStuckAfter = 30.0;

    struct SceneTime {
        std::string scene;
        double seconds = 0.0;  // of game time, from its load to the next scene's
    };
    using Report = std::function<void(const std::string& line)>;

    // Where each level's time and the end are told, as they happen.
    void SetReport(Report report) { _report = std::move(report); }

    void OnSceneLoaded() override;
    void BeginFrame() override;

    bool Over() const { return _finished || _failure.has_value(); }
    bool Finished() const { return _finished; }
    // What stopped it: the scene, why, and where the player stood.
    const std::optional<std::string>& Failure() const { return _failure; }
    // The scenes played to their end, Boot left out.
    const std::vector<SceneTime>& Times() const { return _times; }

private:
    void Play(const std::string& scene);
    void Fail(const std::string& why);
    void Tell(const std::string& line) const;

    Report _report;
    std::string _scene;
    double _sceneStartTime = 0.0;   // game time
    double _recordingEndsAt = 0.0;  // unscaled time of its last event
    std::vector<SceneTime> _times;
    bool _finished = false;
    std::optional<std::string> _failure;
};

}  // namespace game
