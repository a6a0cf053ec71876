// What a scene does when the player presses and lets go of the scene's
// on-screen joystick: named operations of components (see ComponentActions).
//   {"type": "JoystickCalls", "fields": {"onPress": [
//       {"target": 7, "component": "Onboarding", "action": "Selected"}], "onRelease": []}}
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/Fields.h"

namespace game {

class JoystickCalls final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<JoystickCalls>& f) {
        f("onPress", &JoystickCalls::_onPress);
        f("onRelease", &JoystickCalls::_onRelease);
    }

    // The joystick is found once the whole scene is there.
    void Start() override;

private:
    void Pressed();
    void Released();

    std::vector<engine::ActionCall> _onPress;
    std::vector<engine::ActionCall> _onRelease;
};

}  // namespace game
