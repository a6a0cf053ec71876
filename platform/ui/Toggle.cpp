/*
 * Flips the toggle and raises onValueChanged after storing the value, so listeners already read
 * the new state.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    onValueChanged.Raise(_isOn);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!_isOn);
    return true;
}

REGISTER_COMPONENT(Toggle);

}  // namespace engine
