// A readable note: its pipeline walks the player to it, and at the action
// moment the note pop-up opens with the note's text. Closing the pop-up gives
// the player input back; the note may release an effect and leave the scene.
#pragma once

#include "game/world/InteractItemBase.h"

namespace game {

class NoteUI;

class Note final : public InteractItemBase {
public:
    static void DeclareFields(engine::Fields<Note>& f);

    void Init() override;
    void InteractFinished(ITaskReceiver* taskReceiver) override;
    void StartShow(ITaskReceiver& taskReceiver);
    void Show();
    // The pop-up's close callback.
    void Close();

private:
    engine::Handle<engine::GameObject> _effect;
    bool _destroyInEnd = false;
    engine::Handle<NoteUI> _noteUI;
    ReceiverRef _receiver;
    bool _finished = false;
};

}  // namespace game
