/*
 * Runs one configured list of actions when the scene's joystick is pressed and another when it is
 * released. Start finds the joystick and subscribes to both events; without a joystick it logs an
 * error and subscribes to nothing.
 */
#include "game/ui/JoystickCalls.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

namespace {
void InvokeAll(const std::vector<engine::ActionCall>& calls) {
    // Calls are made in list order, so the order in the scene data matters.
    for (const engine::ActionCall& call : calls) call.Invoke();
}
}  // namespace

void JoystickCalls::Start() {
    auto* joystick = engine().FindObjectOfType<engine::FloatingJoystick>(true);
    if (!joystick) {
        engine::Log::Error("JoystickCalls on '" + gameObject().name() + "': the scene has no joystick");
        return;
    }
    joystick->onPress.Subscribe(this, &JoystickCalls::Pressed);
    joystick->onRelease.Subscribe(this, &JoystickCalls::Released);
}

void JoystickCalls::Pressed() {
    InvokeAll(_onPress);
}
void JoystickCalls::Released() {
    InvokeAll(_onRelease);
}

REGISTER_COMPONENT(JoystickCalls);

}  // namespace game
