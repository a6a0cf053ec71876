/*
 * Shows the note's code and holds the player still while it is read. Init must come first: it
 * stores the pop-up and the player's receiver and subscribes Hide to the pop-up's closing. A touch
 * then runs DebugShow, which takes input control away and sets _showing, and afterwards starts the
 * pipeline; Hide clears the flag and gives control back.
 */
#include "game/world/Code.h"

#include <utility>

#include "game/player/Character.h"
#include "game/player/CharacterInteract.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/ui/CodeUI.h"
#include "game/world/CodeDoor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void Code::DeclareFields(engine::Fields<Code>& f) {
    f.Inherit<InteractItemBase>();
    f("_codeDoor", &Code::_codeDoor);
}

void Code::Init(std::string code, engine::Handle<CodeUI> codeUI, Character& character) {
    _code = std::move(code);
    _codeUI = codeUI;
    _characterReceiver = character.CharacterTaskReceiver();
    if (auto* popup = _codeUI.Get()) popup->onHide.Subscribe(this, &Code::Hide);
}

void Code::StartInteract(ITaskReceiver&) {}

void Code::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().HasComponent<CharacterInteract>() || !CanInteract()) return;
    DebugShow();
    // The player's receiver, not the one the contact dispatch hands over, which may come after this.
    if (auto* receiver = _characterReceiver.Get()) ActivatePipeline(*receiver);
}

void Code::DebugShow() {
    auto* popup = _codeUI.Get();
    auto* receiver = _characterReceiver.Get();
    // Checked before anything changes, so the player does not lose control when there is no pop-up
    // whose closing would return it.
    if (!popup || !receiver) {
        engine::Log::Error("Code note '" + gameObject().name() + "' has no code pop-up or player");
        return;
    }
    receiver->SwitchInputControl(false);
    receiver->SetAnimationTrigger(AnimationTriggerType::idle);
    _showing = true;
    engine::Log::Info("Code note '" + gameObject().name() + "' read");
    popup->Show(_code);
}

void Code::Hide() {
    // Each initialised note hears the pop-up close, so only the one that set _showing returns
    // control. The exchange also clears the flag, which makes a second call do nothing.
    if (!std::exchange(_showing, false)) return;
    if (auto* receiver = _characterReceiver.Get()) receiver->SwitchInputControl(true);
}

// Leaves input control alone, because Hide returns it.
void Code::InteractFinished(ITaskReceiver*) {
    onFinished.Raise();
}

REGISTER_COMPONENT(Code);

}  // namespace game
