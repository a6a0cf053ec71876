/*
 * Runs a note from touch to close. StartShow keeps the receiver and starts the pipeline, whose
 * action event calls Show; the pop-up then calls Close, which uses the kept receiver to give input
 * back. Init must come first, as it finds the pop-up and subscribes Show.
 */
#include "game/world/Note.h"

#include "game/flow/ExtensionMethods.h"
#include "game/ui/NoteUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void Note::DeclareFields(engine::Fields<Note>& f) {
    f.Inherit<InteractItemBase>();
    f("_effect", &Note::_effect);
    f("_destroyInEnd", &Note::_destroyInEnd);
}

void Note::Init() {
    InteractItemBase::Init();
    _noteUI = engine().FindObjectOfType<NoteUI>(true);
    if (auto* pipeline = Pipeline()) pipeline->onActionBegin.Subscribe(this, &Note::Show);
}

void Note::StartShow(ITaskReceiver& taskReceiver) {
    _receiver = ReceiverRef(&taskReceiver);
    DisableTrigger();
    ActivatePipeline(taskReceiver);
}

void Note::Show() {
    auto* popup = _noteUI.Get();
    if (!popup) {
        engine::Log::Error("Note '" + gameObject().name() + "' found no note pop-up in the scene");
        return;
    }
    // The callback holds a handle instead of a bare pointer, because the note may be gone by the
    // time the pop-up closes.
    popup->Show(Message(), [note = engine::Handle<Note>(this)] {
        if (auto* n = note.Get()) n->Close();
    });
}

void Note::Close() {
    engine::Log::Info("Note '" + gameObject().name() + "' read and closed");
    if (auto* effect = _effect.Get()) {
        ExtensionMethods::Activate(effect);
        // Detached so that destroying the note below does not take the effect with it.
        effect->transform().SetParent(nullptr);
    }
    if (auto* receiver = _receiver.Get()) receiver->SwitchInputControl(true);
    if (_destroyInEnd) {
        // Its pipeline goes with it, so what waits for this note must hear of it now.
        if (!_finished) InteractFinished(_receiver.Get());
        engine().Destroy(gameObject());
    }
}

void Note::InteractFinished(ITaskReceiver*) {
    // Marks the finish as announced, so that a later Close does not raise onFinished again.
    _finished = true;
    onFinished.Raise();
}

REGISTER_COMPONENT(Note);

}  // namespace game
