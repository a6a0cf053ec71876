// A one-line text entry. onValueChanged follows every change of the text;
// when the player leaves the field, onSubmit (if they confirmed with the enter
// key) and then onEndEdit report the final text.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class InputField final : public Selectable {
public:
    static void DeclareFields(Fields<InputField>& f) {
        DeclareSelectableFields(f);
        f("text", &InputField::_text);
    }

    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;
    Event<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { _text = std::move(text); }
    void EndEdit(bool submitted);

    // What the player does with the on-screen keyboard: replaces the text, then
    // leaves the field, confirming when `submit`. Nothing while not interactable;
    // returns whether it typed.
    bool Type(std::string_view text, bool submit);

private:
    std::string _text;
};

}  // namespace engine
