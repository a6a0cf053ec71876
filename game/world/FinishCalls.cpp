/*
 * Links an interactable's finish to a configured list of actions: Start subscribes, and Finished
 * then invokes the list in order.
 */
#include "game/world/FinishCalls.h"

#include "game/world/InteractItemBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void FinishCalls::DeclareFields(engine::Fields<FinishCalls>& f) {
    f("_interactItem", &FinishCalls::_interactItem);
    f("onFinished", &FinishCalls::_onFinished);
}

void FinishCalls::Start() {
    if (auto* item = _interactItem.Get()) {
        // InteractItemBase raises this event before it destroys its object, so the calls run while
        // the item still exists.
        item->onFinished.Subscribe(this, &FinishCalls::Finished);
    } else {
        engine::Log::Error("FinishCalls on '" + gameObject().name() + "' has no _interactItem");
    }
}

void FinishCalls::Finished() {
    for (const engine::ActionCall& call : _onFinished) call.Invoke();
}

REGISTER_COMPONENT(FinishCalls);

}  // namespace game
