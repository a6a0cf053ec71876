// Uses the UI headless as the player would through the front end, for tests
// and recorded input. A request is carried out in the UI pass of the frame
// (see UiSystem), on what is active and interactable then; a refused request
// is logged as a warning.
//
// Recorded input files reach it through these actions:
//   {"frame": 95, "action": "button", "target": "Reload"}
//   {"frame": 96, "action": "toggle", "target": "Analytics", "isOn": false}
//   {"frame": 97, "action": "type", "target": "Location", "text": "7", "submit": true}
// where "target" is the name of an active object and "submit" defaults to true.
// The joystick takes the input state's "joystick" events directly.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {

class Button;
class InputField;
class Toggle;

class UiDriver {
public:
    // The name-based forms look for an active object of that name carrying the
    // control now, and return false (with a warning) when there is none.
    static bool Press(std::string_view objectName);
    static void Press(Handle<Button> button);
    // Taps the toggle when its value differs from `isOn`.
    static bool SetToggle(std::string_view objectName, bool isOn);
    static void SetToggle(Handle<Toggle> toggle, bool isOn);
    // Replaces the field's text, then leaves the field (confirming it when `submit`).
    static bool Type(std::string_view objectName, std::string text, bool submit = true);
    static void Type(Handle<InputField> field, std::string text, bool submit = true);
    // As keys or a recorded input would: the joystick reads it at its next Update.
    static void MoveJoystick(Vec2 direction);
};

}  // namespace engine
