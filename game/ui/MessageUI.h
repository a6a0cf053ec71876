// The in-level hint line: says what is still missing when the player touches
// something that cannot be used yet. The first hint stays until it is hidden.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace game {

class MessageUI final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<MessageUI>& f) { f("_messageText", &MessageUI::_messageText); }

    void ShowMessage(const std::string& message);
    void HideMessage();
    bool IsShowing() const { return _isShowing; }

private:
    engine::Handle<engine::Text> _messageText;
    bool _isShowing = false;
};

}  // namespace game
