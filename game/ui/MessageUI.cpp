/*
 * Shows and hides a hint text, with the _isShowing flag filtering out repeated calls.
 */
#include "game/ui/MessageUI.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void MessageUI::ShowMessage(const std::string& message) {
    // A second message is dropped, not queued; HideMessage has to come first.
    if (_isShowing) return;
    _isShowing = true;
    ExtensionMethods::Activate(_messageText);
    if (auto* text = _messageText.Get()) text->SetText(message);
}

void MessageUI::HideMessage() {
    if (!_isShowing) return;
    _isShowing = false;
    ExtensionMethods::Deactivate(_messageText);
}

REGISTER_COMPONENT(MessageUI);

}  // namespace game
