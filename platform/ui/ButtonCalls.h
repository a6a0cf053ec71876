// What a button does when clicked, as the scene sets it: named operations of
// components (see ComponentActions), called in order on every click.
//   {"type": "ButtonCalls", "fields": {"onClick": [
//       {"target": 3, "component": "Game", "action": "DebugFinishBad"}]}}
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/Fields.h"

namespace engine {

class ButtonCalls final : public Component {
public:
    static void DeclareFields(Fields<ButtonCalls>& f) { f("onClick", &ButtonCalls::_onClick); }

    // Listens to the button on its own object.
    void Awake() override;

private:
    void Clicked();

    std::vector<ActionCall> _onClick;
};

}  // namespace engine
