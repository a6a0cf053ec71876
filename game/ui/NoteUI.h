// The note pop-up: opens a moment after a note is read, shows the close
// button a second later (from then on it stays), and calls the note back a
// moment after the player closed it.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class NoteUI final : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    static void DeclareFields(engine::Fields<NoteUI>& f);

    void Init();
    void Show(std::string message, CloseCallback closeCallback);
    // The close button's click.
    void Close();

    bool IsOpen() const;

private:
    engine::Routine ShowCO(std::string message, CloseCallback closeCallback);
    engine::Routine CloseCO();

    engine::Handle<engine::GameObject> _UI;
    engine::Handle<engine::Text> _messageText;
    engine::Handle<engine::Button> _closeButton;
    float _delayOpen = 0.5f;
    float _delayClose = 0.5f;
    CloseCallback _closeCallback;
};

}  // namespace game
