/*
 * Drives the game from scene to scene by feeding each scene's recording to the input system.
 * OnSceneLoaded closes the time of the scene just left, then either ends the run or has Play load
 * the next recording; BeginFrame watches on every frame for a scene that outstays its recording.
 * Level times are kept in game time, recordings and the stuck check in unscaled time. Once
 * _finished or _failure is set, both entry points return at once.
 */
#include "game/flow/Playthrough.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/flow/DoorsManager.h"
#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "game/player/Character.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/storage/Prefs.h"

namespace game {

namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// The events of `file` for this visit: its own list, or, for a scene visited at several points of the
// road (the lobby), the list kept under the saved level number.
engine::Json EventsOf(const std::filesystem::path& file) {
    const std::string label = file.string();
    engine::Json root = engine::Content::ParseJson(engine::Content::ReadText(file), label);
    if (!root.is_object()) throw engine::ContentError(label + ": expected an object");
    if (!root.contains("byLevelNumber")) return root;
    // The saved number is read as the scene loads, so each return to the lobby picks the list for
    // the progress made by then.
    const std::string visit = std::to_string(DoorsManager::SavedLevelNumber());
    const engine::Json& visits = root["byLevelNumber"];
    if (!visits.is_object() || !visits.contains(visit))
        throw engine::ContentError(label + ": 'byLevelNumber' has no recording for level number " + visit);
    return visits[visit];
}

}  // namespace

void Playthrough::Tell(const std::string& line) const {
    engine::Log::Info("Playthrough: " + line);
    if (_report) _report(line);
}

void Playthrough::Fail(const std::string& why) {
    std::string where;
    if (auto* character = engine::Engine::Current().FindObjectOfType<Character>(true)) {
        const engine::Vec3 at = character->transform().position();
        // What prints as 0.00 reads 0.00, never -0.00.
        auto shown = [](float v) { return std::fabs(v) < 0.005f ? 0.0 : static_cast<double>(v); };
        char text[96];
        std::snprintf(text, sizeof text, "; the player stood at (%.2f, %.2f, %.2f)", shown(at.x), shown(at.y),
                      shown(at.z));
        where = text;
    }
    // Setting _failure also makes Over() true, so the first failure is the one kept.
    _failure = "the playthrough stopped in '" + _scene + "': " + why + where;
    Tell(*_failure);
}

void Playthrough::OnSceneLoaded() {
    if (Over()) return;
    engine::Engine& engine = engine::Engine::Current();
    const std::string scene = engine.ActiveSceneName();
    if (scene == _scene) return;  // a reload goes on with the recording it is playing
    const double now = engine::Time::time();
    // The name is empty at the first load, when no scene has been left yet.
    if (!_scene.empty() && _scene != SCENE_BOOT) {
        _times.push_back({_scene, now - _sceneStartTime});
        Tell(_scene + ": " + Seconds(_times.back().seconds));
    }
    const bool leftLobby = _scene == SCENE_LOBBY;
    _scene = scene;
    _sceneStartTime = now;
    // All three must hold: the lobby was just left, the endless key is set and the new scene's
    // name holds a level number above 0. The level itself is not played.
    if (leftLobby && engine::Prefs::HasKey(PREFS_ENDLESS_MODE) && ParseNamberLevel(scene) > 0) {
        _finished = true;
        Tell("endless mode begins with " + scene);
        return;
    }
    Play(scene);
}

void Playthrough::Play(const std::string& scene) {
    const std::filesystem::path file = engine::Content::Path("Scenes/" + scene + ".play.json");
    const double origin = engine::Time::unscaledTime();
    try {
        // A missing 'events' becomes a null value, which the list check below reports as a content
        // error.
        engine::Json events = EventsOf(file).value("events", engine::Json());
        if (!events.is_array()) throw engine::ContentError(file.string() + ": expected a list 'events'");
        double last = 0.0;
        for (auto& event : events) {
            if (!event.is_object() || !event.contains("time") || !event["time"].is_number())
                throw engine::ContentError(file.string() + ": every event needs a 'time' in seconds");
            // The latest time is taken, not the last entry's, so the end is right even for a list
            // out of order.
            last = std::max(last, event["time"].get<double>());
            // Turns times since the load into absolute unscaled times: an event at 2.5 in a scene
            // loaded at 100 is due at 102.5.
            event["time"] = event["time"].get<double>() + origin;
        }
        _recordingEndsAt = origin + last;
        // Centres the stick, so that a direction held at the end of the previous recording does
        // not carry into this scene.
        engine::Input::SetJoystick({0.0f, 0.0f});
        engine::Engine::Current().System<engine::InputRecording>().LoadFromText(
            engine::Json{{"events", events}}.dump(), file.string());
    } catch (const engine::ContentError& e) {
        Fail(std::string("its recording cannot be played: ") + e.what());
    }
}

void Playthrough::BeginFrame() {
    if (Over() || _scene.empty()) return;
    // With the last event due at 102.5 and a limit of 30 s, the scene fails on the first frame
    // after 132.5.
    if (engine::Time::unscaledTime() > _recordingEndsAt + kStuckAfter)
        Fail("it was not left within " + Seconds(kStuckAfter) + " after its recording ended");
}

}  // namespace game
