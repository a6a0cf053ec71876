/*
 * Tests interactability on each click, so a refused one never reaches onClick's subscribers.
 */
#include "platform/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

REGISTER_COMPONENT(Button);

}  // namespace engine
