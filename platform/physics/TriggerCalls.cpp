/*
 * Runs the listed calls in order when an accepted collider enters.
 */
#include "platform/physics/TriggerCalls.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

void TriggerCalls::OnTriggerEnter(Collider& other) {
    // With `_from` unset the test is skipped and any collider counts.
    if (_from && !other.transform().IsChildOf(_from->transform())) return;
    for (const ActionCall& call : _onEnter) call.Invoke();
}

REGISTER_COMPONENT(TriggerCalls);

}  // namespace engine
