// The code note's pop-up: shows a code until the player closes it.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// Switches a content object on and off around a code text. Init has to run before the button can
// close the pop-up, since that is where its click is tied to Hide.
class CodeUI final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CodeUI>& f) {
        f("_buttonHide", &CodeUI::_buttonHide);
        f("_codeText", &CodeUI::_codeText);
        f("_content", &CodeUI::_content);
    }

    // Raised by each Hide call, even when the content was already inactive.
    engine::Event<> onHide;

    void Init();
    void Show(const std::string& code);
    void Hide();
    bool IsShown() const;

private:
    engine::Handle<engine::Button> _buttonHide;
    engine::Handle<engine::Text> _codeText;
    engine::Handle<engine::GameObject> _content;
};

}  // namespace game
