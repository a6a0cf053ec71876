// A recorded input file that drives a run frame by frame:
//   {"events": [{"frame": 10, "joystick": [0, 1]},
//               {"time": 2.5, "key": "Escape", "down": true},
//               {"frame": 90, "pointer": [200, 400], "down": true},
//               {"frame": 95, "action": "button", "target": "Reload"}]}
// "time" is unscaled seconds since the start. Actions other than the input
// state go to handlers registered by name (the UI registers "button").
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"

namespace engine {

class InputRecording : public EngineSystem {
public:
    using ActionHandler = std::function<void(const Json& event)>;

    // Throws ContentError naming the file, the event and the field; the recording in use stays.
    void Load(const std::filesystem::path& file);
    void LoadFromText(const std::string& text, std::string label);
    static void SetActionHandler(const std::string& action, ActionHandler handler);

    bool Finished() const { return _next >= _events.size(); }
    void BeginFrame() override;

private:
    // An event as read at load: nothing in it can fail while the frame applies it.
    struct Event {
        std::string name;  // "event #3", for messages
        bool byTime = false;
        double at = 0.0;
        std::optional<Vec2> joystick;
        std::optional<Vec2> pointer;
        Key key = Key::None;
        bool down = true;
        std::optional<std::string> action;
        Json data;  // the whole event, for its action's handler
    };
    static Event ReadEvent(const Json& event, const ReadContext& ctx);
    void Apply(const Event& e);
    static std::map<std::string, ActionHandler>& Handlers();

    std::vector<Event> _events;
    size_t _next = 0;
    std::string _label;
};

}  // namespace engine
