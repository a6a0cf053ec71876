// The base of the controls the player uses (buttons, toggles, input fields):
// they answer the player only while interactable, enabled and on an active
// object. Code may still set their values at any time.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }

protected:
    template <class T>
    static void DeclareSelectableFields(Fields<T>& f) {
        f("interactable", static_cast<bool T::*>(&Selectable::_interactable));
    }

private:
    bool _interactable = true;
};

}  // namespace engine
