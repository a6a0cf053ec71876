#include "platform/engine/InputRecording.h"

#include <exception>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// `event[key]` into `out` when the event has the key; a value of the wrong type fails naming it.
template <class T>
bool ReadIfPresent(const Json& event, const char* key, T& out, ReadContext ctx) {
    if (!event.contains(key)) return false;
    ctx.field = key;
    FieldReader<T>::Read(event[key], out, ctx);
    return true;
}
}  // namespace

std::map<std::string, InputRecording::ActionHandler>& InputRecording::Handlers() {
    static std::map<std::string, ActionHandler> handlers;
    return handlers;
}

void InputRecording::SetActionHandler(const std::string& action, ActionHandler handler) {
    Handlers()[action] = std::move(handler);
}

void InputRecording::Load(const std::filesystem::path& file) { LoadFromText(Content::ReadText(file), file.string()); }

void InputRecording::LoadFromText(const std::string& text, std::string label) {
    Json root = Content::ParseJson(text, label);
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array())
        throw ContentError(label + ": expected an object with a list 'events'");
    const Json& list = root["events"];
    std::vector<Event> events;
    events.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        events.push_back(ReadEvent(list[i], {label, "event #" + std::to_string(i), "", "", nullptr}));
    _label = std::move(label);
    _events = std::move(events);
    _next = 0;
}

InputRecording::Event InputRecording::ReadEvent(const Json& e, const ReadContext& ctx) {
    if (!e.is_object()) ctx.Fail("expected an object");
    Event ev;
    ev.name = ctx.object;
    long long frame = 0;
    if (ReadIfPresent(e, "frame", frame, ctx)) {
        ev.at = static_cast<double>(frame);
    } else if (ReadIfPresent(e, "time", ev.at, ctx)) {
        ev.byTime = true;
    } else {
        ctx.Fail("needs a 'frame' or a 'time'");
    }
    if (e.contains("key")) {
        if (e["key"].is_string()) ev.key = KeyFromName(e["key"].get<std::string>());
        if (ev.key == Key::None) ctx.Fail("unknown key " + e["key"].dump());
    }
    ReadIfPresent(e, "down", ev.down, ctx);
    ReadIfPresent(e, "joystick", ev.joystick, ctx);
    ReadIfPresent(e, "pointer", ev.pointer, ctx);
    ReadIfPresent(e, "action", ev.action, ctx);
    if (ev.action) ev.data = e;
    return ev;
}

void InputRecording::Apply(const Event& e) {
    if (e.joystick) Input::SetJoystick(*e.joystick);
    if (e.pointer) Input::SetPointer(*e.pointer, e.down);
    if (e.key != Key::None) Input::SetKey(e.key, e.down);
    if (!e.action) return;
    auto it = Handlers().find(*e.action);
    if (it == Handlers().end()) {
        Log::Error(_label + ": no handler for action '" + *e.action + "'");
        return;
    }
    // A handler's fault is reported with the event, and the frame goes on.
    try {
        it->second(e.data);
    } catch (const std::exception& failure) {
        Log::Error(_label + ": " + e.name + ": action '" + *e.action + "' failed: " + failure.what());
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
