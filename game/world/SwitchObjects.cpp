/*
 * Listens to one interactable and, on each finish, activates one list of objects and deactivates
 * another. The subscription is made once in Start, so finishes raised before that are not
 * answered.
 */
#include "game/world/SwitchObjects.h"

#include "game/flow/ExtensionMethods.h"
#include "game/world/InteractItemBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void SwitchObjects::DeclareFields(engine::Fields<SwitchObjects>& f) {
    f("_interactItem", &SwitchObjects::_interactItem);
    f("_forActivate", &SwitchObjects::_forActivate);
    f("_forDeactivate", &SwitchObjects::_forDeactivate);
}

void SwitchObjects::Start() {
    if (auto* item = _interactItem.Get()) {
        item->onFinished.Subscribe(this, &SwitchObjects::Finished);
    } else {
        engine::Log::Error("SwitchObjects on '" + gameObject().name() + "' has no _interactItem");
    }
}

void SwitchObjects::Finished() {
    // Activation comes first, so an object named in both lists ends up deactivated.
    for (const auto& object : _forActivate) ExtensionMethods::Activate(object);
    for (const auto& object : _forDeactivate) ExtensionMethods::Deactivate(object);
}

REGISTER_COMPONENT(SwitchObjects);

}  // namespace game
