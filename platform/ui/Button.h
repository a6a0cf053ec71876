#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    static void DeclareFields(Fields<Button>& f) { DeclareSelectableFields(f); }

    Event<> onClick;

    // What a tap does: raises onClick while the button is interactable. Returns whether it did.
    bool Click();
    void OnPointerClick(Vec2) override { Click(); }
};

}  // namespace engine
