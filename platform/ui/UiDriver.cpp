/*
 * Operates controls by object name or handle in the player's place, for code and for recorded
 * input. A control is looked up at once, but its action is queued on UiSystem and the control is
 * checked again when that runs. A true result therefore means that the control was found, not that
 * it was used. The joystick takes no queue: its vector goes straight to Input.
 */
#include "platform/ui/UiDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {

// A missing object and a missing component give the same warning and an empty handle, which the
// callers take as failure.
template <class T>
Handle<T> FindControl(std::string_view objectName, std::string_view kind) {
    GameObject* object = Engine::Current().FindObject(objectName);
    T* control = object ? object->GetComponent<T>() : nullptr;
    if (!control)
        Log::Warning("UI: no active object '" + std::string(objectName) + "' with a " + std::string(kind));
    return Handle<T>(control);
}

// Runs `use` on the control in the UI pass, if it still exists and is interactable then.
template <class T, class Use>
void Request(Handle<T> handle, std::string_view kind, Use use) {
    // The queued function outlives this call, so it keeps its own string of `kind` and a handle
    // rather than a pointer to a control that may be destroyed meanwhile.
    Engine::Current().System<UiSystem>().Queue([handle, kind = std::string(kind), use] {
        T* control = handle.Get();
        if (!control) {
            Log::Warning("UI: the " + kind + " is gone");
        } else if (!control->IsInteractable()) {
            Log::Warning("UI: " + kind + " '" + control->gameObject().name() +
                         "' is not interactable (or is hidden or disabled)");
        } else {
            use(*control);
        }
    });
}

// Null for an absent key as well as for a value that is not a string. The result points into
// `event` and must not outlive it.
const std::string* TextField(const Json& event, const char* key) {
    auto it = event.find(key);
    return it != event.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

void ReportBadAction(const Json& event, std::string_view needs) {
    Log::Error("UI: the recorded action " + event.dump() + " needs " + std::string(needs));
}

void RegisterRecordedActions() {
    InputRecording::SetActionHandler("button", [](const Json& event) {
        const std::string* target = TextField(event, "target");
        if (!target) return ReportBadAction(event, "a text \"target\"");
        UiDriver::Press(*target);
    });
    InputRecording::SetActionHandler("toggle", [](const Json& event) {
        const std::string* target = TextField(event, "target");
        auto isOn = event.find("isOn");
        if (!target || isOn == event.end() || !isOn->is_boolean())
            return ReportBadAction(event, "a text \"target\" and a boolean \"isOn\"");
        UiDriver::SetToggle(*target, isOn->get<bool>());
    });
    InputRecording::SetActionHandler("type", [](const Json& event) {
        const std::string* target = TextField(event, "target");
        const std::string* text = TextField(event, "text");
        auto submit = event.find("submit");
        if (!target || !text || (submit != event.end() && !submit->is_boolean()))
            return ReportBadAction(event,
                                   "texts \"target\" and \"text\" (and \"submit\", if any, a boolean)");
        // A missing "submit" counts as true. Testing for the end first also keeps the missing
        // entry from being read.
        UiDriver::Type(*target, *text, submit == event.end() || submit->get<bool>());
    });
}

// Registers the handlers during static initialisation; the comma expression only gives the
// constant a value.
[[maybe_unused]] const bool registered = (RegisterRecordedActions(), true);

}  // namespace

bool UiDriver::Press(std::string_view objectName) {
    Handle<Button> button = FindControl<Button>(objectName, "button");
    if (!button) return false;
    Press(button);
    return true;
}

void UiDriver::Press(Handle<Button> button) {
    Request(button, "button", [](Button& b) { b.Click(); });
}

bool UiDriver::SetToggle(std::string_view objectName, bool isOn) {
    Handle<Toggle> toggle = FindControl<Toggle>(objectName, "toggle");
    if (!toggle) return false;
    SetToggle(toggle, isOn);
    return true;
}

void UiDriver::SetToggle(Handle<Toggle> toggle, bool isOn) {
    Request(toggle, "toggle", [isOn](Toggle& t) {
        // Compared when the request runs, not when it is made, so a second request for the same
        // state finds it set and does not flip it back.
        if (t.isOn() != isOn) t.Click();
    });
}

bool UiDriver::Type(std::string_view objectName, std::string text, bool submit) {
    Handle<InputField> field = FindControl<InputField>(objectName, "input field");
    if (!field) return false;
    Type(field, std::move(text), submit);
    return true;
}

void UiDriver::Type(Handle<InputField> field, std::string text, bool submit) {
    Request(field, "input field", [text = std::move(text), submit](InputField& f) { f.Type(text, submit); });
}

void UiDriver::MoveJoystick(Vec2 direction) {
    Input::SetJoystick(direction);
}

}  // namespace engine
