// The code note: walking into it stops the player and shows a code in the
// code pop-up until the player closes it. The code is the one of the keypad
// door the note belongs to. The note stays, and can be read again.
#pragma once

#include <string>

#include "game/world/InteractItemBase.h"

namespace game {

class Character;
class CharacterTaskReceiver;
class CodeDoor;
class CodeUI;

class Code final : public InteractItemBase {
public:
    static void DeclareFields(engine::Fields<Code>& f);

    using InteractItemBase::Init;
    void Init(std::string code, engine::Handle<CodeUI> codeUI, Character& character);
    // Does nothing: the note's own touch shows it, so that the generic start does not switch it off.
    void StartInteract(ITaskReceiver& taskReceiver) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The pop-up's onHide.
    void Hide();
    void InteractFinished(ITaskReceiver* taskReceiver) override;
    void DebugShow();

    CodeDoor* Door() const { return _codeDoor.Get(); }

protected:
    bool KeepsObjectWhenFinished() const override { return true; }

private:
    engine::Handle<CodeDoor> _codeDoor;
    std::string _code;
    engine::Handle<CodeUI> _codeUI;
    engine::Handle<CharacterTaskReceiver> _characterReceiver;
    bool _showing = false;
};

}  // namespace game
