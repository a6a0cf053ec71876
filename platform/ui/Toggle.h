// An on/off control. onValueChanged is raised only when the value really
// changes, whether the player or code changed it.
#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable {
public:
    static void DeclareFields(Fields<Toggle>& f) {
        DeclareSelectableFields(f);
        f("isOn", &Toggle::_isOn);
    }

    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

    // What a tap does: flips the value while the toggle is interactable. Returns whether it did.
    bool Click();
    void OnPointerClick(Vec2) override { Click(); }

private:
    bool _isOn = false;
};

}  // namespace engine
