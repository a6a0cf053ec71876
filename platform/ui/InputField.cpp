/*
 * Stores text edits and raises the field's events, with the new text in place before listeners
 * hear of it.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

void InputField::SetText(std::string text) {
    // Typing the text already there raises only what EndEdit raises.
    if (_text == text) return;
    _text = std::move(text);
    onValueChanged.Raise(_text);
}

void InputField::EndEdit(bool submitted) {
    if (submitted) onSubmit.Raise(_text);
    onEndEdit.Raise(_text);
}

bool InputField::Type(std::string_view text, bool submit) {
    if (!IsInteractable()) return false;
    SetText(std::string(text));
    EndEdit(submit);
    return true;
}

REGISTER_COMPONENT(InputField);

}  // namespace engine
