/*
 * Runs the opening and closing of a note as two timed routines, which Show and Close start without
 * waiting for them to finish. ShowCO stores the callback and CloseCO calls it, so _closeCallback
 * links the two.
 */
#include "game/ui/NoteUI.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kCloseButtonDelay = 1.0f;
}

void NoteUI::DeclareFields(engine::Fields<NoteUI>& f) {
    f("_UI", &NoteUI::_UI);
    f("_messageText", &NoteUI::_messageText);
    f("_closeButton", &NoteUI::_closeButton);
    f("_delayOpen", &NoteUI::_delayOpen).Min(0).Unit("s");
    f("_delayClose", &NoteUI::_delayClose).Min(0).Unit("s");
}

void NoteUI::Init() {
    if (auto* button = _closeButton.Get()) button->onClick.Subscribe(this, &NoteUI::Close);
}

void NoteUI::Show(std::string message, CloseCallback closeCallback) {
    // Both arguments are moved into by-value parameters, which the coroutine keeps alive across
    // its waits.
    StartRoutine(ShowCO(std::move(message), std::move(closeCallback)));
}

void NoteUI::Close() {
    StartRoutine(CloseCO());
}

// Still false during the opening delay, and false again before the close callback runs.
bool NoteUI::IsOpen() const {
    auto* ui = _UI.Get();
    return ui && ui->activeSelf();
}

engine::Routine NoteUI::ShowCO(std::string message, CloseCallback closeCallback) {
    co_await engine::WaitSeconds(_delayOpen);
    _closeCallback = std::move(closeCallback);
    if (auto* text = _messageText.Get()) text->SetText(message);
    em::Activate(_UI);
    co_await engine::WaitSeconds(kCloseButtonDelay);
    em::Activate(_closeButton);
}

engine::Routine NoteUI::CloseCO() {
    em::Deactivate(_UI);
    co_await engine::WaitSeconds(_delayClose);
    // Calling an empty std::function throws, so a note shown without a callback needs this test.
    if (_closeCallback) _closeCallback();
}

REGISTER_COMPONENT(NoteUI);

}  // namespace game
