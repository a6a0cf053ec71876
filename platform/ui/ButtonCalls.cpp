/*
 * Runs a list of calls when the Button found beside it is clicked. Awake subscribes Clicked to
 * onClick, and each raise invokes the list in order.
 */
#include "platform/ui/ButtonCalls.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace engine {

void ButtonCalls::Awake() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Subscribe(this, &ButtonCalls::Clicked);
    } else {
        Log::Error("ButtonCalls on '" + gameObject().name() + "' has no Button beside it");
    }
}

void ButtonCalls::Clicked() {
    for (const ActionCall& call : _onClick) call.Invoke();
}

REGISTER_COMPONENT(ButtonCalls);

}  // namespace engine
