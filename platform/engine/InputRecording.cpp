#include "platform/engine/InputRecording.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

std::map<std::string, InputRecording::ActionHandler>& InputRecording::Handlers() {
    static std::map<std::string, ActionHandler> handlers;
    return handlers;
}

void InputRecording::SetActionHandler(const std::string& action, ActionHandler handler) {
    Handlers()[action] = std::move(handler);
}

void InputRecording::Load(const std::filesystem::path& file) { LoadFromText(Content::ReadText(file), file.string()); }

void InputRecording::LoadFromText(const std::string& text, std::string label) {
    _label = std::move(label);
    Json root = Content::ParseJson(text, _label);
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array())
        throw ContentError(_label + ": expected an object with a list 'events'");
    std::vector<Event> events;
    for (size_t i = 0; i < root["events"].size(); ++i) {
        const Json& e = root["events"][i];
        ReadContext ctx{_label, "event #" + std::to_string(i), "", "", nullptr};
        if (!e.is_object()) ctx.Fail("expected an object");
        Event ev;
        ev.data = e;
        if (e.contains("frame")) {
            ctx.field = "frame";
            long long frame = 0;
            FieldReader<long long>::Read(e["frame"], frame, ctx);
            ev.at = static_cast<double>(frame);
        } else if (e.contains("time")) {
            ctx.field = "time";
            FieldReader<double>::Read(e["time"], ev.at, ctx);
            ev.byTime = true;
        } else {
            ctx.Fail("needs a 'frame' or a 'time'");
        }
        ctx.field.clear();
        if (e.contains("key") && (!e["key"].is_string() || KeyFromName(e["key"].get<std::string>()) == Key::None))
            ctx.Fail("unknown key " + e["key"].dump());
        if (e.contains("action") && !e["action"].is_string()) ctx.Fail("'action' must be a text");
        if (e.contains("joystick")) {
            Vec2 v;
            FieldReader<Vec2>::Read(e["joystick"], v, ctx);
        }
        if (e.contains("pointer")) {
            Vec2 v;
            FieldReader<Vec2>::Read(e["pointer"], v, ctx);
        }
        events.push_back(std::move(ev));
    }
    _events = std::move(events);
    _next = 0;
}

void InputRecording::Apply(const Event& e) {
    const Json& d = e.data;
    if (d.contains("joystick")) Input::SetJoystick({d["joystick"][0].get<float>(), d["joystick"][1].get<float>()});
    if (d.contains("pointer"))
        Input::SetPointer({d["pointer"][0].get<float>(), d["pointer"][1].get<float>()}, d.value("down", true));
    if (d.contains("key")) Input::SetKey(KeyFromName(d["key"].get<std::string>()), d.value("down", true));
    if (d.contains("action")) {
        auto action = d["action"].get<std::string>();
        auto it = Handlers().find(action);
        if (it == Handlers().end()) {
            Log::Error(_label + ": no handler for action '" + action + "'");
        } else {
            it->second(d);
        }
    }
}

// Systems begin their frame before the input state takes its edges, so an
// event is seen by the same frame's Update.
void InputRecording::BeginFrame() {
    const TimeState& clock = detail::Clock();
    while (_next < _events.size()) {
        const Event& e = _events[_next];
        double now = e.byTime ? clock.unscaledTime : static_cast<double>(clock.frameCount);
        if (e.at > now + 1e-9) break;
        ++_next;
        Apply(e);
    }
}

}  // namespace engine
