/*
 * Fills and opens a code pop-up and closes it on a button click, raising onHide after the content
 * has been deactivated.
 */
#include "game/ui/CodeUI.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void CodeUI::Init() {
    if (auto* button = _buttonHide.Get()) button->onClick.Subscribe(this, &CodeUI::Hide);
}

void CodeUI::Show(const std::string& code) {
    if (auto* text = _codeText.Get()) text->SetText(code);
    ExtensionMethods::Activate(_content);
}

void CodeUI::Hide() {
    ExtensionMethods::Deactivate(_content);
    onHide.Raise();
}

bool CodeUI::IsShown() const {
    auto* content = _content.Get();
    // With no content object the pop-up counts as closed.
    return content && content->activeSelf();
}

REGISTER_COMPONENT(CodeUI);

}  // namespace game
